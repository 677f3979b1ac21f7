// The size the game is shown at: the one asked for on the command line, else the one the player
// chose last time, else the largest that fits the screen; one that does not fit is lowered to the
// largest that does, with a line on the terminal.
#pragma once

namespace program {

// requested: --scale, 0 when not given.
int startingScale(int requested);
// Remembers the factor the player chose for the next start.
void keepScale(int factor);

}  // namespace program
