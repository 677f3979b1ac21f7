// The main window: first the title screen, then the field.
#pragma once

#include "base/form.h"
#include "shell/game.h"

namespace shell {

class Rpgw : public base::Form {
 public:
  explicit Rpgw(Game& game);

  void load() override;
  void resize() override;
  void click(const std::string& control) override;
  void keyDown(const std::string& control, int& keyCode, int shift) override;
  void keyUp(const std::string& control, int& keyCode, int shift) override;
  void keyPress(const std::string& control, int& keyAscii) override;
  void change(const std::string& control) override;
  void timer(const std::string& control) override;
  void queryUnload(int reason) override;

 private:
  void addTitleControls();
  void addFieldControls();
  Game& game_;
};

// Enables or disables the four arrow pads, button1 to button4, and draws them to match.
void enableArrowPads(Rpgw& rpgw, bool enabled);

// Sets the main window's caption from mapTitle.
void setCaption(Game& game);

}  // namespace shell
