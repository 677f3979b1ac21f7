// The three status lines under the map: name and level, hit points and gold, experience.
#pragma once

#include "world/game.h"

namespace maps {

// Rebuilds the captions of Label1, Label2 and Label4 from the game state.
void showStatus(world::Game& game);

}  // namespace maps
