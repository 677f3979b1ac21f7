// Entering another map: after a step off an edge or onto a warp, and when a beaten hero wakes in
// the last town.
#pragma once

#include "world/game.h"

namespace maps {

// Enters map mapNo: reads it, draws it, and changes the music when the region changes.
void changeMap(world::Game& game);

}  // namespace maps
