// The benchmarks in the real windows begin where a new adventure puts the hero: the main window
// opened and loaded, slot 0's hero on the first field map at 中級.
#pragma once

#include "services/save_files.h"
#include "shell/adventure.h"
#include "ui/qt_windows.h"
#include "world/game.h"
#include "world/rpgw.h"

namespace bench {

// encounterSteps: the steps between battles (30000 for none on the way).
inline void startOnTheFirstField(ui::QtWindows& windows, world::Game& game, int encounterSteps) {
  windows.entry([&] {
    auto& rpgw = *game.rpgw;
    rpgw.markOpen();
    rpgw.load();
    windows.showMain(rpgw);
  });
  windows.entry([&] {
    services::readSlot(game, 0);
    game.mapNo = 1;
    game.heroName = U"たろう";
    shell::beginAdventure(game, 2);
    game.encounterSteps = static_cast<world::I2>(encounterSteps);
    // The slide's pauses are what the player is meant to wait; they are neither timed nor
    // hold memory.
    game.loopsPerSecond = 0;
  });
}

}  // namespace bench
