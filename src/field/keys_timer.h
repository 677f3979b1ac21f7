// The field's keys, its one-second timer and the 地図 button.
#pragma once

#include "world/game.h"

namespace field {

// A key-down previewed by the main window: one action per press, chosen from the key table by
// the virtual-key code.
void fieldKey(world::Game& game, int keyCode);
// A key-up previewed by the main window.
void fieldKeyUp(world::Game& game);

// A tick of Timer1: the redraw after reactivation, the animations in place, a person's step.
void fieldTimer(world::Game& game);

// The 地図 button: the help file at the map's topic.
void mapButton(world::Game& game);

}  // namespace field
