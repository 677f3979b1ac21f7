// The map files MAP<n>.DAT and loadMap, which reads one into the field arrays.
#pragma once

#include <string>

#include "base/text.h"
#include "world/game_state.h"

namespace maps {

// "MAP" + n + ".DAT".
std::string mapFileName(const base::Text& n);

// The map file as errors name it: "MAP1/MAP" + n + ".DAT".
std::string shownMapFile(const base::Text& n);

// Every record of a map file stands on its own line, so the monster slots are always line 4.
constexpr int monsterSlotsLine = 4;

// Reads mapDir + MAP<n>.DAT into the map's variables: neighbours, title, edge exit, monsters,
// tiles, warps, chests, store goods and people. The caller has run resetMapState. Neither draws
// nor moves the hero. A missing or malformed file raises DataError naming the file and the line.
void loadMap(world::GameState& state, const base::Text& n);

}  // namespace maps
