// The battle window pracw: the monster, the problem, the keypad and the three formula boxes, the
// hero's status, the clock, the commands, and the end of a battle. Its controls are laid out in
// pracw_layout.cpp; the commands and the verdict's course are in pracw_commands.cpp.
#pragma once

#include <string>

#include "base/form.h"
#include "base/text.h"
#include "battle/judge.h"
#include "formula/formula_input.h"

namespace world {
class Game;
}

namespace battle {

class Pracw : public base::Form {
 public:
  // Takes the glyph strip glyphs.ppm, the monster sheet and the portrait of the game's picture
  // directory, read at the first battle.
  explicit Pracw(world::Game& game);

  // Laid out against the main window: the same top edge, the same right edge.
  void load() override;
  void click(const std::string& control) override;
  void keyPress(const std::string& control, int& keyAscii) override;
  void timer(const std::string& control) override;
  // Closing the battle window from outside ends the program.
  void queryUnload(int reason) override;

  // The 32 keypad buttons and enter are usable together, and the keyboard preview with them.
  void setKeypadEnabled(bool on);

  // The formula routine drawing into this window's boxes (target 1 pracg1, 2 pracg2, else
  // kaitouw).
  base::Text formulaInput(const base::Text& code, int target);
  formula::FormulaBoxes formulaBoxes();

  // The labels sname, level, hp, gold and ex.
  void showBattleStatus();
  // The monster's picture and the two parts of problem problemSet of slot monsterSlot.
  void poseProblem();
  // The appearance, the first prompt, the music off; returns when endBattle has closed the window.
  void openBattleWindow();
  // A new attempt: the full time, the command prompt, the keypad off, the clock on.
  void promptCommand();
  // The OK notice near the lower right corner; then the clock and the three commands come back.
  void waitForClick();
  // One hit point, the gold of the last save, and the defeat notice.
  void heroDefeated();
  // Closes the window and gives the field back; -1 carries the hero to the last village.
  void endBattle(int result);

  // Timer1 on or off; switching it on starts a full 5-second step.
  void setClock(bool on);

 private:
  void fightCommand();
  void foodCommand();
  void runAway();
  void enterPressed();
  void clockTick();
  // The verdict's sound, message lines and points, held on the OK notice until it is read; then
  // the battle goes on, or ends with the defeat or the win.
  // The answer goes into the learning log first.
  void carryOut(Attempt attempt, const base::Text& typed = {});
  void afterVerdict(Outcome outcome);

  world::Game& game_;

  // ^ was typed: the digit typed next is the power, which the keypad writes as the digit and 乗.
  bool powerTyped_ = false;
  // When the current attempt was prompted (the clock's time of day), and the answers so far.
  double promptedAt_ = 0;
  int answers_ = 0;
};

// What the clock label ato shows for t seconds: the sign position, the number and " 秒".
base::Text secondsText(int seconds);

}  // namespace battle
