// The ways out of the program: close requests, and the help buttons.
#pragma once

#include "shell/game.h"

namespace shell {

// A window is asked to close. Reasons 0 (the user) and 3 (the task manager) end the program at
// once without saving; 1 (the program) and 2 (the end of the session) let the window close.
void closeRequest(Game& game, int reason);

// The Help button of the main window.
void helpButton(Game& game);

// Starts the sound and the opening music; the sound layer fills this in.
void startUpSound(Game& game);

}  // namespace shell
