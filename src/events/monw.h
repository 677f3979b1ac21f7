// The crest window monw: the names of the crests the hero owns, one line each.
#pragma once

#include "base/form.h"
#include "world/game.h"

namespace events {

class Monw : public base::Form {
 public:
  explicit Monw(world::Game& game);
  void load() override;
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

 private:
  world::Game& game_;
};

}  // namespace events
