// The story texts of the data directory: the last master's lines (lastmesg.txt) and the ending's
// lines of the four people of the first village (MESSAGE.DAT).
#pragma once

#include <vector>

#include "world/game.h"

namespace battle {

// The lines of lastmesg.txt, L(0) first, each with its first "*" given the hero's name. A file of
// fewer than 9 or more than 14 lines raises DataError.
std::vector<base::Text> readLastMessages(const world::Game& game);

// Reads MESSAGE.DAT into endingLines: row r (1..4) gives endingLines[1][r] and [2][r]. More than
// four rows raise DataError.
void readEndingLines(world::Game& game);

}  // namespace battle
