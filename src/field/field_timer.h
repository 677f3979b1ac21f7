// The field's one-second timer.
#pragma once

#include "world/game.h"

namespace field {

// A tick of Timer1: the redraw after reactivation, the animations in place, a person's step.
void fieldTimer(world::Game& game);

}  // namespace field
