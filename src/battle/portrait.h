// The hero's portrait, shown by the battle window and the defeat notice.
#pragma once

#include "base/form.h"
#include "base/picture.h"

namespace world {
class Game;
}

namespace battle {

// Draws the portrait, read once a game, at the top left of a picture box's picture; a missing
// portrait is a data error.
void drawHeroPortrait(world::Game& game, base::Picture& picture);

// A picture box of a window's table, showing the portrait.
base::Control withHeroPortrait(base::Control box, world::Game& game);

}  // namespace battle
