// The OK notice clickw of the battle: the battle places it before showing it.
#pragma once

#include "base/form.h"
#include "world/game.h"

namespace services {

class Clickw : public base::Form {
 public:
  explicit Clickw(world::Game& game);
  void load() override;
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

 private:
  world::Game& game_;
};

}  // namespace services
