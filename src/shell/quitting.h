// The ways out of the program: the quit command, close requests, and the help buttons.
#pragma once

#include "shell/game.h"

namespace shell {

// The field's quit command (the 終了 button and its key): the quit options, or after the game has
// been cleared a yes/no question that ends the game without saving.
void quitCommand(Game& game);

// Ends the program the way every quit path does: the help viewer first, then the sound. Does not
// return.
void endGame(Game& game);

// A window is asked to close. Reasons 0 (the user) and 3 (the task manager) end the program at
// once without saving; 1 (the program) and 2 (the end of the session) let the window close.
void closeRequest(Game& game, int reason);

// The Help button of the main window.
void helpButton(Game& game);

// The last step of the start-up: the sound session and the opening music, or silence.
void startUpSound(Game& game);

// The end of the main window's resize rule: minimising silences the music, restoring restarts it.
void resizeSound(Game& game, bool moved);

}  // namespace shell
