// The events of the main window rpgw: the title screen's choices, the field's buttons, keys and
// timer, and the close box, each handed to the room that answers it.
#pragma once

#include "world/rpgw.h"

namespace world {
class Game;
}

namespace shell {

class RpgwEvents : public world::Rpgw {
 public:
  explicit RpgwEvents(world::Game& game);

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
  world::Game& game_;
};

}  // namespace shell
