// The quit options endw: save and quit, only save, or quit without saving.
#pragma once

#include "base/form.h"
#include "world/game.h"

namespace services {

class Endw : public base::Form {
 public:
  explicit Endw(world::Game& game);
  void load() override;
  void click(const std::string& control) override;
  void queryUnload(int reason) override;

 private:
  void carryOut();
  // How much of the slot a save wrote: nothing, only SAVE<k>.DAT, or both files.
  enum class Saved { nothing, hero, whole };
  // Writes the slot; a failure is told to the player.
  Saved save();
  world::Game& game_;
};

}  // namespace services
