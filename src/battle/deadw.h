// The defeat notice deadw: the hero's portrait, who has run out of strength, and a Push button.
#pragma once

#include "base/form.h"

namespace world {
class Game;
}

namespace battle {

class Deadw : public base::Form {
 public:
  explicit Deadw(world::Game& game);
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

 private:
  world::Game& game_;
};

}  // namespace battle
