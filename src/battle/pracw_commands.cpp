// The battle's course in the window pracw: its opening, the commands, the clock, the verdict held
// on the OK notice, the defeat and the end of the battle.
#include "battle/answer_log.h"
#include "battle/deadw.h"
#include "battle/deadw_layout.h"
#include "battle/pracw.h"
#include "battle/pracw_layout.h"
#include "battle/review_draw.h"
#include "belongings/bags.h"
#include "maps/change_map.h"
#include "maps/drawing.h"
#include "maps/status_lines.h"
#include "services/clickw.h"
#include "services/textw.h"
#include "sound/sound.h"
#include "world/effects.h"
#include "world/game.h"
#include "world/points.h"

namespace battle {

namespace {

using base::Text;

const char* const commands[] = {"Command1", "Command2", "Command3"};

}  // namespace

void Pracw::openBattleWindow() {
  world::playEffect(game_, world::Effect::monsterAppears);
  promptCommand();
  sound::stopChannel(game_.sound, 1);
  game_.windows.runModal(*this);
}

void Pracw::promptCommand() {
  game_.warningOn = 0;
  game_.timeLeft = game_.problems.timeLimit[game_.monsterSlot][game_.problemSet];
  (*this)["ato"].caption = secondsText(game_.timeLeft);
  showBattleStatus();
  (*this)["lmado"].caption = U" コマンドを選択して下さい。";
  (*this)["msg1"].caption.clear();
  (*this)["msg2"].caption.clear();
  setKeypadEnabled(false);
  setClock(true);
  promptedAt_ = game_.clock.secondsSinceMidnight();
}

void Pracw::waitForClick() {
  services::Clickw clickw(game_);
  base::moveTo(clickw, clickwPlace(*this, clickw));
  game_.windows.runModal(clickw);
  setClock(true);
  for (const char* name : commands) {
    (*this)[name].enabled = true;
    (*this)[name].visible = true;
  }
}

void Pracw::heroDefeated() {
  game_.heroHp = 1;
  game_.heroGold = game_.goldAtSave;
  setClock(false);
  Deadw deadw(game_);
  deadw["Label1"].caption = game_.heroName + U"は力尽きてしまいました";
  formulaInput(U"\r", 3);
  showBattleStatus();
  world::playEffect(game_, world::Effect::defeat);
  base::moveTo(deadw, deadwPlace(*this, deadw));
  game_.windows.runModal(deadw);
}

void Pracw::endBattle(int result) {
  close();
  setClock(false);
  if (result == -1) {
    game_.mapChangeDue = game_.lastTownMap;
    game_.mapNo = game_.lastTownMap;
    game_.heroMode = 1;
    game_.heroX = 19;
    game_.heroY = 6;
    // A warp stepped on before the fight must not carry the waking hero off (19, 6).
    game_.arriveX = 0;
    game_.arriveY = 0;
    sound::playWave(game_.sound, 1, -1);
    maps::changeMap(game_);
  }
  sound::playWave(game_.sound, 1, -1);
  maps::drawField(game_);
  maps::drawHero(game_);
  maps::drawPeople(game_);
  maps::showStatus(game_);
}

void Pracw::carryOut(Attempt attempt, const Text& typed) {
  const Verdict verdict = judge(game_, attempt, typed);
  const AnswerTaken answer{attempt, typed, ++answers_,
                           secondsBetween(promptedAt_, game_.clock.secondsSinceMidnight()),
                           game_.heroHp};
  const services::LogRow row = answerRow(game_, answer, verdict);
  services::appendAnswer(game_, row);
  if (answer.number == 1)
    noteFirstAnswer(game_, row.problemFile, row.problem,
                    row.verdict == services::LogVerdict::right);
  game_.heroExp = world::addPoints(game_.heroExp, verdict.experience);
  game_.heroGold = world::addPoints(game_.heroGold, verdict.gold);
  sound::playEffect(game_.sound, game_.soundDir, verdict.effect);
  (*this)["msg1"].caption = verdict.remark;
  (*this)["msg2"].caption = verdict.result;
  game_.heroHp = static_cast<world::I2>(hitPointsAfter(game_.heroHp, verdict.damage));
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
  belongings::openFoodBagBeside(game_, *this);
  // The clock runs during the meal; a time-out then may already have ended the battle.
  if (!isOpen()) return;
  carryOut(Attempt::noAnswer);
}

void Pracw::runAway() {
  (*this)["Command1"].visible = false;
  (*this)["Command2"].visible = false;
  (*this)["Command3"].enabled = false;
  const int r = 1 + static_cast<int>(10 * game_.random.next());
  const int m = game_.map.mapMonsters[game_.monsterSlot];
  if (r > 6 && m < game_.heroLevel) {
    (*this)["lmado"].caption = game_.heroName + U"は問題を解かずに逃げ出しました。";
    world::playEffect(game_, world::Effect::flight);
    waitForClick();
    endBattle(0);
    return;
  }
  (*this)["lmado"].caption = game_.heroName + U"逃げられない。";
  carryOut(Attempt::failedFlight);
}

void Pracw::enterPressed() {
  (*this)["lmado"].caption.clear();
  setKeypadEnabled(false);
  const Text typed = formulaInput(U"\r", 3);
  carryOut(attemptOf(typed), typed);
}

void Pracw::clockTick() {
  game_.timeLeft = static_cast<world::I2>(game_.timeLeft - 5);
  if (game_.timeLeft < 16 && game_.warningOn == 0) {
    const std::string warning = game_.soundDir + "warning.wav";
    sound::loadWave(game_.sound, warning, 2);
    sound::playWave(game_.sound, 2, -1);
    game_.sound.lastEffect = base::fromUtf8(warning);
    game_.warningOn = -1;
  }
  if (game_.timeLeft < 0) game_.timeLeft = 0;
  (*this)["ato"].caption = secondsText(game_.timeLeft);
  if (game_.timeLeft > 0) return;
  sound::stopChannel(game_.sound, 2);
  carryOut(Attempt::timeUp);
}

}  // namespace battle
