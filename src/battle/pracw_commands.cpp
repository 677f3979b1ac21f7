// The battle's course in the window pracw: its opening, the commands, the clock, the verdict held
// on the OK notice, the defeat and the end of the battle.
#include "battle/answer_log.h"
#include "battle/deadw.h"
#include "battle/deadw_layout.h"
#include "battle/pracw.h"
#include "battle/pracw_layout.h"
#include "belongings/bags.h"
#include "maps/change_map.h"
#include "maps/drawing.h"
#include "maps/status_lines.h"
#include "services/message_window.h"
#include "sound/sound.h"
#include "world/game.h"
#include "world/points.h"

namespace battle {

namespace {

using base::Text;

const char* const commands[] = {"Command1", "Command2", "Command3"};

}  // namespace

void Pracw::openBattleWindow() {
  sound::playEffect(game.sound, game.soundDir, U"6");
  promptCommand();
  sound::stopChannel(game.sound, 1);
  game.windows.runModal(*this);
}

void Pracw::promptCommand() {
  game.warningOn = 0;
  game.timeLeft = game.problems.timeLimit[game.monsterSlot][game.problemSet];
  (*this)["ato"].caption = secondsText(game.timeLeft);
  showBattleStatus();
  (*this)["lmado"].caption = U" コマンドを選択して下さい。";
  (*this)["msg1"].caption.clear();
  (*this)["msg2"].caption.clear();
  setKeypadEnabled(false);
  setClock(true);
  promptedAt_ = game.clock.secondsSinceMidnight();
}

void Pracw::waitForClick() {
  services::Clickw clickw(game);
  base::moveTo(clickw, clickwPlace(*this, clickw));
  game.windows.runModal(clickw);
  setClock(true);
  for (const char* name : commands) {
    (*this)[name].enabled = true;
    (*this)[name].visible = true;
  }
}

void Pracw::heroDefeated() {
  game.heroHp = 1;
  game.heroGold = game.goldAtSave;
  setClock(false);
  Deadw deadw(game);
  deadw["Label1"].caption = game.heroName + U"は力尽きてしまいました";
  formulaInput(U"\r", 3);
  showBattleStatus();
  sound::playEffect(game.sound, game.soundDir, U"12");
  base::moveTo(deadw, deadwPlace(*this, deadw));
  game.windows.runModal(deadw);
}

void Pracw::endBattle(int result) {
  close();
  setClock(false);
  if (result == -1) {
    game.mapChangeDue = game.lastTownMap;
    game.mapNo = game.lastTownMap;
    game.heroMode = 1;
    game.heroX = 19;
    game.heroY = 6;
    // A warp stepped on before the fight must not carry the waking hero off (19, 6).
    game.arriveX = 0;
    game.arriveY = 0;
    sound::playWave(game.sound, 1, -1);
    maps::changeMap(game);
  }
  sound::playWave(game.sound, 1, -1);
  maps::drawField(game);
  maps::drawHero(game);
  maps::drawPeople(game);
  maps::showStatus(game);
}

void Pracw::carryOut(Attempt attempt, const Text& typed) {
  const Verdict verdict = judge(game, attempt, typed);
  const AnswerTaken answer{attempt, typed, ++answers_,
                           secondsBetween(promptedAt_, game.clock.secondsSinceMidnight()),
                           game.heroHp};
  services::appendAnswer(game, answerRow(game, answer, verdict));
  game.heroExp = world::addPoints(game.heroExp, verdict.experience);
  game.heroGold = world::addPoints(game.heroGold, verdict.gold);
  sound::playEffect(game.sound, game.soundDir, verdict.effect);
  (*this)["msg1"].caption = verdict.remark;
  (*this)["msg2"].caption = verdict.result;
  game.heroHp = static_cast<world::I2>(hitPointsAfter(game.heroHp, verdict.damage));
  showBattleStatus();

  setClock(false);
  waitForClick();
  (*this)["kaitouw"].picture.clear();
  setClock(true);
  afterVerdict(verdict.outcome);
}

void Pracw::afterVerdict(Outcome outcome) {
  if (outcome == Outcome::lost) {
    heroDefeated();
    endBattle(-1);
  } else if (outcome == Outcome::won) {
    endBattle(99);
  } else {
    promptCommand();
  }
}

void Pracw::fightCommand() {
  (*this)["Command1"].enabled = false;
  (*this)["Command2"].visible = false;
  (*this)["Command3"].visible = false;
  formulaInput(U"\r", 3);
  formulaInput(U"", 3);
  (*this)["lmado"].caption = U"頑張って考えよう。";
  setKeypadEnabled(true);
  setFocus("enter");
}

void Pracw::foodCommand() {
  (*this)["Command1"].visible = false;
  (*this)["Command2"].enabled = false;
  (*this)["Command3"].visible = false;
  (*this)["lmado"].caption = U"食べ物を選択しました。";
  belongings::openFoodBagBeside(game, *this);
  // The clock runs during the meal; a time-out then may already have ended the battle.
  if (!isOpen()) return;
  carryOut(Attempt::noAnswer);
}

void Pracw::runAway() {
  (*this)["Command1"].visible = false;
  (*this)["Command2"].visible = false;
  (*this)["Command3"].enabled = false;
  const int r = 1 + static_cast<int>(10 * game.random.next());
  const int m = game.map.mapMonsters[game.monsterSlot];
  if (r > 6 && m < game.heroLevel) {
    (*this)["lmado"].caption = game.heroName + U"は問題を解かずに逃げ出しました。";
    sound::playEffect(game.sound, game.soundDir, U"14");
    waitForClick();
    endBattle(0);
    return;
  }
  (*this)["lmado"].caption = game.heroName + U"逃げられない。";
  carryOut(Attempt::failedFlight);
}

void Pracw::enterPressed() {
  (*this)["lmado"].caption.clear();
  setKeypadEnabled(false);
  const Text typed = formulaInput(U"\r", 3);
  carryOut(attemptOf(typed), typed);
}

void Pracw::clockTick() {
  game.timeLeft = static_cast<world::I2>(game.timeLeft - 5);
  if (game.timeLeft < 16 && game.warningOn == 0) {
    const std::string warning = game.soundDir + "warning.wav";
    sound::loadWave(game.sound, warning, 2);
    sound::playWave(game.sound, 2, -1);
    game.sound.lastEffect = base::fromUtf8(warning);
    game.warningOn = -1;
  }
  if (game.timeLeft < 0) game.timeLeft = 0;
  (*this)["ato"].caption = secondsText(game.timeLeft);
  if (game.timeLeft > 0) return;
  sound::stopChannel(game.sound, 2);
  carryOut(Attempt::timeUp);
}

}  // namespace battle
