// The map files MAP<n>.DAT: loadMap reads one into a MapData, placeMap makes it the current map.
#pragma once

#include <string>

#include "world/game_state.h"

namespace maps {

// "MAP" + n + ".DAT".
std::string mapFileName(world::I2 n);

// The map file as errors name it: "MAP1/MAP" + n + ".DAT".
std::string shownMapFile(world::I2 n);

// The numbers of a tile code as the map file writes it.
world::TileCode tileCodeOf(const base::Text& code);

// Every record of a map file stands on its own line, so the monster slots are always line 4.
constexpr int monsterSlotsLine = 4;

// Reads mapDir + MAP<n>.DAT: neighbours, title, edge exit, monsters, tiles, warps, chests, store
// goods and people. A missing or malformed file raises DataError naming the file and the line.
world::MapData loadMap(const std::string& mapDir, world::I2 n);

// Makes the map the current one: its people stand on the first points of their routes, and no
// square holds the hero yet. The caller has run resetMapState. Neither draws nor moves the hero.
void placeMap(world::GameState& state, world::MapData map);

}  // namespace maps
