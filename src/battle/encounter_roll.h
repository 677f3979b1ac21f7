// The encounter roll of a step: whether a monster comes, and from which of the map's four slots.
#pragma once

#include "world/map_data.h"

namespace world {
class Game;
}

namespace battle {

// The encounter weight of a square: its tile code's last character as a digit, 0 for anything
// else.
int encounterWeight(const world::TileCode& tileCode);

// The guards and the two draws: the monster slot 1..4 that comes, or 0 for no monster.
int encounterRoll(world::Game& game);

}  // namespace battle
