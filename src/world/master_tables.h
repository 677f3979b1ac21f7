// The master tables read once at start-up, and the small shared routines of the game state.
#pragma once

#include "world/game.h"

namespace world {

// Sets the data directories from appDir and reads FOOD, ITEM, LEVEL and the five sprite-position
// tables. A missing or malformed table, or one with more rows than it holds, raises DataError.
void loadMasterTables(Game& game);

// Counts how many clock readings fit into a little more than one second.
void calibrateDelay(Game& game);

// The per-map animation state, reset before every map is read.
void resetMapState(Game& game);

}  // namespace world
