// The confirmation okw of the title screen: what OK starts, and OK or ｷｬﾝｾﾙ.
#pragma once

#include "base/form.h"
#include "world/game.h"

namespace shell {

class Okw : public base::Form {
 public:
  explicit Okw(world::Game& game);
  void load() override;
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

 private:
  void startAdventure();
  void cancel();
  world::Game& game_;
};

}  // namespace shell
