#include "battle/battle_window.h"

#include <algorithm>

#include "base/control_table.h"
#include "battle/answer_log.h"
#include "battle/deadw.h"
#include "battle/portrait.h"
#include "belongings/bags.h"
#include "maps/change_map.h"
#include "maps/drawing.h"
#include "maps/status_lines.h"
#include "services/clickw.h"
#include "services/textw.h"
#include "sound/sound.h"
#include "world/game.h"
#include "world/points.h"
#include "world/rpgw.h"

namespace battle {

namespace {

using base::Text;

constexpr base::Rgb black = 0x000000;
constexpr base::Rgb white = 0xFFFFFF;
constexpr base::Rgb red = 0xFF0000;

base::Control& whiteLabel(BattleWindow& w, std::string name, Text caption, int left, int top,
                          int width, int height) {
  auto& c = w.add(base::label(std::move(name), std::move(caption), left, top, width, height));
  c.foreColor = white;
  return c;
}

base::Control& numberLabel(BattleWindow& w, std::string name, int left, int top, int width) {
  auto& c = whiteLabel(w, std::move(name), U"", left, top, width, 255);
  c.alignment = base::Alignment::right;
  return c;
}

base::Control& frame(BattleWindow& w, std::string name, int left, int top, int width, int height) {
  auto& c = w.add(
      base::makeControl(base::ControlKind::shape, std::move(name), U"", left, top, width, height));
  c.border = true;
  c.borderColor = white;
  return c;
}

// A picture box for a sheet the window carries but never shows, beyond its right edge.
base::Control& sheet(BattleWindow& w, std::string name, world::Game& game, const char* file) {
  const base::Picture& picture = game.pictures.sheet(game.graDir, file);
  auto& c =
      w.add(base::pictureBox(std::move(name), w.width, 0, picture.width() * base::twipsPerPixel,
                             picture.height() * base::twipsPerPixel, black));
  c.picture = picture;
  c.visible = false;
  return c;
}

// The three command buttons. Their handlers hide or disable them, and waitForClick brings them all
// back.
const char* const commands[] = {"Command1", "Command2", "Command3"};

}  // namespace

Text secondsText(int seconds) {
  return U" " + base::numText(seconds) + U" 秒";
}

// Lays out the controls on top of those Pracw provides; other methods look them up by name, so a
// renamed control must be renamed there too. Captions that depend on the fight stay empty until
// showBattleStatus, poseProblem and promptCommand fill them.
BattleWindow::BattleWindow(world::Game& game) : Pracw(game) {
  add(base::pictureBox("mp", 240, 60, 495, 495, black));
  whiteLabel(*this, "Label6", U"モンスターが問題を出してきた！！", 840, 240, 3855, 255).foreColor =
      red;
  whiteLabel(*this, "Label7", U"制限時間", 4800, 60, 1095, 255).alignment = base::Alignment::centre;
  whiteLabel(*this, "ato", U"", 4800, 360, 1095, 255).alignment = base::Alignment::centre;
  whiteLabel(*this, "pract1", U"", 240, 720, 5535, 615);
  whiteLabel(*this, "pract2", U"", 240, 1440, 5535, 1455);
  whiteLabel(*this, "lmado", U"どれを選びますか？", 4800, 3210, 1215, 1335);
  whiteLabel(*this, "msg1", U"", 210, 5250, 4455, 375);
  whiteLabel(*this, "msg2", U"", 210, 5670, 4455, 375);

  add(base::button("Command1", U"問題と戦う", 4800, 4740, 1275, 375)).isDefault = true;
  add(base::button("Command2", U"食べ物", 4800, 5220, 1275, 375));
  add(base::button("Command3", U"逃げる", 4800, 5700, 1275, 375));
  add(base::button("Command4", U"Help", 5280, 6180, 795, 375));

  whiteLabel(*this, "Label1", U"主人公", 6720, 360, 855, 255);
  whiteLabel(*this, "sname", U"", 7680, 360, 1215, 255);
  whiteLabel(*this, "Label2", U"Level", 6960, 840, 855, 255);
  numberLabel(*this, "level", 7980, 840, 495);
  whiteLabel(*this, "Label3", U"HP", 7200, 1200, 375, 255);
  numberLabel(*this, "hp", 7680, 1200, 780);
  whiteLabel(*this, "Label9", U"P", 8520, 1200, 255, 255);
  whiteLabel(*this, "Label4", U"Gold", 7080, 1560, 495, 255);
  numberLabel(*this, "gold", 7680, 1560, 780);
  whiteLabel(*this, "Label8", U"G", 8520, 1560, 255, 255);
  whiteLabel(*this, "Label5", U"次のレベルまであと", 6360, 2040, 2175, 255);
  numberLabel(*this, "ex", 7680, 2280, 780);
  whiteLabel(*this, "Label10", U"P", 8520, 2280, 255, 255);

  auto& portrait = add(base::pictureBox("sp", 6120, 360, 495, 495, black));
  drawHeroPortrait(game, portrait.picture);

  frame(*this, "Shape1", 120, 0, 5775, 2940);
  frame(*this, "Shape2", 6000, 240, 2880, 2400);
  frame(*this, "Shape3", 60, 3090, 4575, 1935);
  frame(*this, "Shape4", 4680, 3120, 1455, 1515);
  frame(*this, "Shape5", 60, 5130, 4575, 1005);
  frame(*this, "Shape6", 4680, 4680, 1455, 1455);

  // The interval of 5000 ms must match the 5 seconds clockTick takes off at each tick.
  add(base::timerControl("Timer1", 5000));
  sheet(*this, "monw", game, "monsters.ppm");
  (*this)["mp"].picture.setKeep(true);
}

// Lines up the right edge and top with the main window; without a main window the position stays
// as it was.
void BattleWindow::load() {
  if (!game.rpgw) return;
  const base::Form& main = *game.rpgw;
  left = main.left + main.width - width;
  top = main.top;
}

void BattleWindow::setClock(bool on) {
  auto& clock = (*this)["Timer1"];
  // Only a stopped clock begins a fresh 5-second interval. Switching on a running clock keeps the
  // time already elapsed, so repeated calls cannot put off the next tick.
  if (on && !clock.enabled) clock.timerElapsedMs = 0;
  clock.enabled = on;
}

void BattleWindow::showBattleStatus() {
  std::int32_t still = 0;
  // The next level's threshold is read at heroLevel + 1, so the test keeps the index within 1..30;
  // outside it the display shows 0. With a threshold of 200 and 150 points of experience, 50
  // remain.
  if (game.heroLevel <= 29 && game.heroLevel >= 0) {
    still = std::max<std::int32_t>(0, game.levelExp[game.heroLevel + 1] - game.heroExp);
  }
  (*this)["gold"].caption = base::numText(game.heroGold);
  (*this)["hp"].caption = base::numText(game.heroHp);
  (*this)["level"].caption = base::numText(game.heroLevel);
  (*this)["sname"].caption = game.heroName;
  (*this)["ex"].caption = base::numText(still);
}

void BattleWindow::poseProblem() {
  const int p = game.problemSet, s = game.monsterSlot;
  const auto& head = game.problems.problemHead[s][p];
  const auto& body = game.problems.problemBody[s][p];
  // Both halves need a formula (element 1) or a text (element 2). If either half has neither,
  // nothing is drawn, not even the monster.
  if ((head[1].empty() && head[2].empty()) || (body[1].empty() && body[2].empty())) return;

  const auto m = static_cast<std::size_t>(game.map.mapMonsters[s]);
  // The bound guards both sheet tables' index; a negative number has become huge in the cast and
  // fails too. Cells are 32 pixels square, so column 2, row 1 is copied from (64, 32).
  if (m < game.monsterSheetX.size()) {
    (*this)["mp"].picture.blit(0, 0, 32, 32, (*this)["monw"].picture, 32 * game.monsterSheetX[m],
                               32 * game.monsterSheetY[m], base::RasterOp::copy);
    (*this)["mp"].picture.repaint();
  }

  // Everything is shown and emptied first; each half then hides whichever of its two controls,
  // formula picture or text label, it does not use.
  for (const char* name : {"pracg1", "pracg2", "pract1", "pract2"}) (*this)[name].visible = true;
  (*this)["pracg1"].picture.clear();
  (*this)["pracg2"].picture.clear();
  (*this)["pract1"].caption.clear();
  (*this)["pract2"].caption.clear();

  if (head[1].empty()) {
    (*this)["pracg1"].visible = false;
    (*this)["pract1"].caption = head[2];
  } else {
    (*this)["pract1"].visible = false;
    // The stored formula is replayed one character at a time through the same input routine that
    // takes the player's answer, here into area 1 instead of 3.
    for (char32_t ch : head[1]) formulaInput(Text(1, ch), 1);
    // A stored form ends in the end code, which has already finished the formula and taken its
    // cursor away. Another end code would blank the cell where a formula begins: the first glyph
    // of this part.
    if (head[1].back() != U'\r') formulaInput(U"\r", 1);
  }
  if (body[1].empty()) {
    (*this)["pracg2"].visible = false;
    (*this)["pract2"].caption = body[2];
  } else {
    (*this)["pract2"].visible = false;
    for (char32_t ch : body[1]) formulaInput(Text(1, ch), 2);
  }
}

// The first prompt is set up before the window is shown, because runModal returns only when the
// battle is over. Channel 1 stays stopped for the fight until endBattle plays it again.
void BattleWindow::openBattleWindow() {
  sound::playEffect(game.sound, game.soundDir, U"6");
  promptCommand();
  sound::stopChannel(game.sound, 1);
  game.windows.runModal(*this);
}

// Starts a round on the same problem: full time, the low-time warning armed again and the keypad
// locked until the fight command. The buttons are not touched here; after an earlier round
// waitForClick has already restored them.
void BattleWindow::promptCommand() {
  game.warningOn = 0;
  game.timeLeft = game.problems.timeLimit[game.monsterSlot][game.problemSet];
  (*this)["ato"].caption = secondsText(game.timeLeft);
  showBattleStatus();
  (*this)["lmado"].caption = U" コマンドを選択して下さい。";
  (*this)["msg1"].caption.clear();
  (*this)["msg2"].caption.clear();
  setKeypadEnabled(false);
  setClock(true);
  // The log measures an answer's seconds from here, so time spent choosing a command counts.
  promptedAt_ = game.clock.secondsSinceMidnight();
}

// Holds the battle until the click window closes, then restarts the clock and restores the command
// buttons, so the next round finds all three usable.
void BattleWindow::waitForClick() {
  services::Clickw clickw(game);
  clickw.top = top + height - clickw.height - 1000;
  clickw.left = left + width - clickw.width - 1000;
  game.windows.runModal(clickw);
  setClock(true);
  for (const char* name : commands) {
    (*this)[name].enabled = true;
    (*this)[name].visible = true;
  }
}

// Leaves the hero with 1 hit point and the gold recorded in goldAtSave, and refreshes the figures
// before the defeat window opens over them. The move to the last town is left to endBattle(-1),
// which must follow.
void BattleWindow::heroDefeated() {
  game.heroHp = 1;
  game.heroGold = game.goldAtSave;
  setClock(false);
  Deadw deadw(game);
  deadw["Label1"].caption = game.heroName + U"は力尽きてしまいました";
  formulaInput(U"\r", 3);
  showBattleStatus();
  sound::playEffect(game.sound, game.soundDir, U"12");
  deadw.left = left + (width - deadw.width) / 2;
  deadw.top = top + (height - deadw.height) / 2;
  game.windows.runModal(deadw);
}

// Closes the window and redraws the field for every ending. Only -1, a defeat, also moves the
// hero; 99 for a win and 0 for an escape are treated alike.
void BattleWindow::endBattle(int result) {
  close();
  setClock(false);
  if (result == -1) {
    // The destination and position must be in place before changeMap below runs.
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
  // The field comes first because it would paint over the hero and the people.
  maps::drawField(game);
  maps::drawHero(game);
  maps::drawPeople(game);
  maps::showStatus(game);
}

void BattleWindow::click(const std::string& control) {
  if (control == "Command1") {
    fightCommand();
  } else if (control == "Command2") {
    foodCommand();
  } else if (control == "Command3") {
    runAway();
  } else if (control == "Command4") {
    game.windows.helpContents();
  } else if (control == "enter") {
    enterPressed();
  } else {
    Pracw::click(control);
  }
}

void BattleWindow::timer(const std::string& control) {
  if (control == "Timer1") clockTick();
}

// Shared end of every attempt except a successful escape. The order matters: judging and logging
// see the hero's hit points before the damage, and only then are experience, gold and damage
// applied.
void BattleWindow::carryOut(Attempt attempt, const Text& typed) {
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

  // The clock stands still while the player reads the verdict, so this wait cannot bring on a
  // time-out.
  setClock(false);
  waitForClick();
  (*this)["kaitouw"].picture.clear();
  setClock(true);
  afterVerdict(verdict.outcome);
}

void BattleWindow::afterVerdict(Outcome outcome) {
  if (outcome == Outcome::lost) {
    heroDefeated();
    endBattle(-1);
  } else if (outcome == Outcome::won) {
    endBattle(99);
  } else {
    promptCommand();
  }
}

// Takes the other two commands away, so the round can now end only by an answer or a time-out. The
// clock keeps running while the player types.
void BattleWindow::fightCommand() {
  (*this)["Command1"].enabled = false;
  (*this)["Command2"].visible = false;
  (*this)["Command3"].visible = false;
  formulaInput(U"\r", 3);
  formulaInput(U"", 3);
  (*this)["lmado"].caption = U"頑張って考えよう。";
  setKeypadEnabled(true);
  setFocus("enter");
}

void BattleWindow::foodCommand() {
  (*this)["Command1"].visible = false;
  (*this)["Command2"].enabled = false;
  (*this)["Command3"].visible = false;
  (*this)["lmado"].caption = U"食べ物を選択しました。";
  belongings::openFoodBagBeside(game, *this);
  // The clock runs during the meal; a time-out then may already have ended the battle.
  if (!isOpen()) return;
  // The meal uses up the round: it is judged as an attempt without an answer, and the monster's
  // verdict follows.
  carryOut(Attempt::noAnswer);
}

void BattleWindow::runAway() {
  (*this)["Command1"].visible = false;
  (*this)["Command2"].visible = false;
  (*this)["Command3"].enabled = false;
  // For a random value from 0 up to but not including 1, r is 1..10: 0.65 gives 7 and may succeed,
  // 0.55 gives 6 and fails. The monster's number must also be below the hero's level, so monster 5
  // can be escaped at level 6 but not at level 5.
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

void BattleWindow::enterPressed() {
  (*this)["lmado"].caption.clear();
  setKeypadEnabled(false);
  // The end code finishes the formula and the call hands back what was typed; attemptOf then
  // decides which kind of attempt it counts as.
  const Text typed = formulaInput(U"\r", 3);
  carryOut(attemptOf(typed), typed);
}

void BattleWindow::clockTick() {
  game.timeLeft = static_cast<world::I2>(game.timeLeft - 5);
  // The warning sounds once per round, at the first tick that leaves 15 seconds or less; the flag
  // keeps later ticks silent until promptCommand clears it.
  if (game.timeLeft < 16 && game.warningOn == 0) {
    const std::string warning = game.soundDir + "warning.wav";
    sound::loadWave(game.sound, warning, 2);
    sound::playWave(game.sound, 2, -1);
    game.sound.lastEffect = base::fromUtf8(warning);
    game.warningOn = -1;
  }
  // A limit that is not a multiple of 5 would pass below zero: 12 goes to 7, 2, then -3, shown as
  // 0 and treated as time up.
  if (game.timeLeft < 0) game.timeLeft = 0;
  (*this)["ato"].caption = secondsText(game.timeLeft);
  if (game.timeLeft > 0) return;
  sound::stopChannel(game.sound, 2);
  carryOut(Attempt::timeUp);
}

}  // namespace battle
