// The title screen's flows: picking a slot, accepting the name, and the confirmation window okw.
#pragma once

#include "base/form.h"
#include "shell/game.h"

namespace shell {

// The start-up sequence of the main window, up to the title screen waiting for the player.
void startUp(Game& game);

// A click on List1: the slot of the clicked row becomes the selected slot.
void pickSlot(Game& game);

// Enter in the name box or a click on ok. fromButton: the click puts the focus back into the name
// box when the name is not acceptable.
void acceptName(Game& game, bool fromButton);

// The steps between encounter rolls for the problem-count scroll bar's value.
I2 encounterStepsFor(int scrollValue);

class Okw : public base::Form {
 public:
  explicit Okw(Game& game);
  void load() override;
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

 private:
  void startAdventure();
  void cancel();
  Game& game_;
};

}  // namespace shell

namespace shell {

// The name as the save files can hold it: no double quote, only characters of the data files'
// code page, at most 8 characters.
Text storableName(const Text& name);

}  // namespace shell
