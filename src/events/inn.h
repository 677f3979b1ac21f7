// The inn's night over the field.
#pragma once

#include "world/game.h"

namespace events {

// Covers every square of the field with the night's tile, on the screen and in the kept image;
// the people stop walking until the stay is over.
void innNight(world::Game& game);

}  // namespace events
