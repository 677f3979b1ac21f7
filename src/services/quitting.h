// The ways out of the program: the quit command, close requests, and the help buttons.
#pragma once

#include "world/game.h"

namespace services {

// The field's quit command (the 終了 button and its key): the quit options, or after the game has
// been cleared a yes/no question that ends the game without saving.
void quitCommand(world::Game& game);

// Ends the program the way every quit path does: the help viewer first, then the sound. Does not
// return.
void endGame(world::Game& game);

// A window is asked to close. The player (reason 0) is asked during an adventure whether to end
// without saving; on the title screen, and for the end of the session (2) or the task manager
// (3), the program ends at once without saving. The program's own request (1) does nothing.
void closeRequest(world::Game& game, int reason);

// The last step of the start-up: the sound session and the opening music, or silence.
void startUpSound(world::Game& game);

// The end of the main window's resize rule: minimising silences the music, restoring restarts it.
void resizeSound(world::Game& game, bool moved);

}  // namespace services
