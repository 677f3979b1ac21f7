// The sound layer: numbered sound slots, each playing on the mixer channel of the same number.
// Slot 1 carries the music, slot 2 the effects and the battle's warning.
#pragma once

#include <string>

#include "base/text.h"

namespace shell {
class Game;
}

namespace sound {

// Opens and activates the mixer session; false when sound cannot be used.
bool initSound(shell::Game& game);
// Loads a wave file into a slot, replacing what it held, and opens the channel of that number.
void loadWave(shell::Game& game, const std::string& path, int slot);
// Plays the slot's wave on its channel; loops -1 endless, 0 once.
void playWave(shell::Game& game, int slot, int loops);
// Stops channel n at once.
void stopChannel(shell::Game& game, int channel);
// Stops and frees every wave and closes the session.
void closeSound(shell::Game& game);
// Plays effect <number>.wav once on slot 2; the file is loaded only when the number changes.
void playEffect(shell::Game& game, const base::Text& number);

// The music file of a map number's region ("fbgm.wav", "vbgm.wav", "hbgm.wav", "dbgm.wav"), or
// the empty text for the numbers that belong to no region (100, 200, 300).
std::string musicFile(double mapNumber);

}  // namespace sound
