// The three status lines under the map: name and level, hit points and gold, experience.
#pragma once

#include "shell/game.h"

namespace field {

// Rebuilds the captions of Label1, Label2 and Label4 from the game state.
void showStatus(shell::Game& game);

}  // namespace field
