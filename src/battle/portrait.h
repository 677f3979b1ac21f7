// The hero's portrait, shown by the battle window and the defeat notice.
#pragma once

#include "base/picture.h"

namespace shell {
class Game;
}

namespace battle {

// Draws the portrait, read once a game, at the top left of a picture box's picture; a missing
// portrait is a data error.
void drawHeroPortrait(shell::Game& game, base::Picture& picture);

}  // namespace battle
