// The bag window itemw: pick a line, choose what to do with it, confirm with OK.
#pragma once

#include <vector>

#include "base/form.h"
#include "world/game.h"

namespace belongings {

class Itemw : public base::Form {
 public:
  // The window at its design place and size, showing the names given.
  Itemw(world::Game& game, const std::vector<base::Text>& names);
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

 private:
  void chooseAgain();
  world::Game& game_;
};

}  // namespace belongings
