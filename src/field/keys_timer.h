// The field's keys, its one-second timer and the 地図 button.
#pragma once

#include "shell/game.h"

namespace field {

// A key-down previewed by the main window: one action per press, chosen from the key table by
// the virtual-key code.
void fieldKey(shell::Game& game, int keyCode);
// A key-up previewed by the main window.
void fieldKeyUp(shell::Game& game);

// A tick of Timer1: the redraw after reactivation, the animations in place, a person's step.
void fieldTimer(shell::Game& game);

// The 地図 button: the help file at the map's topic.
void mapButton(shell::Game& game);

}  // namespace field
