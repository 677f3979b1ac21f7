// The battle window pracw: so far its keypad, the three formula boxes and the glyph strip.
#pragma once

#include <string>

#include "base/form.h"
#include "base/text.h"
#include "formula/formula_input.h"

namespace world {
class Game;
}

namespace battle {

class Pracw : public base::Form {
 public:
  // Takes the glyph strip glyphs.ppm of the game's picture directory, read at the first battle.
  explicit Pracw(world::Game& game);

  // The 32 keypad buttons and enter are usable together, and the keyboard preview with them.
  void setKeypadEnabled(bool on);

  // The formula routine drawing into this window's boxes (target 1 pracg1, 2 pracg2, else
  // kaitouw).
  base::Text formulaInput(const base::Text& code, int target);
  formula::FormulaBoxes formulaBoxes();

  void click(const std::string& control) override;
  void keyPress(const std::string& control, int& keyAscii) override;
  // Closing the battle window from outside ends the program.
  void queryUnload(int reason) override;

 protected:
  world::Game& game;

 private:
  // ^ was typed: the digit typed next is the power, which the keypad writes as the digit and 乗.
  bool powerTyped_ = false;
};

}  // namespace battle
