// The sound layer: numbered sound slots, each playing on the mixer channel of the same number.
// Slot 1 carries the music, slot 2 the effects and the battle's warning.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/text.h"
#include "base/windows.h"
#include "sound/mixer.h"

namespace sound {

// What the sound layer holds between calls: the mixer session and the wave loaded in each slot.
struct SoundLayer {
  explicit SoundLayer(Mixer& mixer) : mixer(mixer) {}
  SoundLayer(const SoundLayer&) = delete;
  SoundLayer& operator=(const SoundLayer&) = delete;

  Mixer& mixer;
  // 0 while no session is open.
  std::int32_t session = 0;
  // The wave of each slot, 0 for an empty slot; slot 0 is never used.
  std::vector<std::int32_t> waves = std::vector<std::int32_t>(1, 0);
  // Set for good once sound proved unusable: every routine is then silent.
  bool off = false;
  // The effect number (or, after the warning, the file) slot 2 holds, so a repeated effect is
  // not loaded again.
  base::Text lastEffect;
};

// Opens and activates the mixer session; false when sound cannot be used, after telling the
// player so in a message box.
bool initSound(SoundLayer& sound, base::Windows& windows);
// Loads a wave file into a slot, replacing what it held, and opens the channel of that number.
void loadWave(SoundLayer& sound, const std::string& path, int slot);
// Plays the slot's wave on its channel; loops -1 endless, 0 once.
void playWave(SoundLayer& sound, int slot, int loops);
// Stops channel n at once.
void stopChannel(SoundLayer& sound, int channel);
// Stops and frees every wave and closes the session.
void closeSound(SoundLayer& sound);
// Plays effect <number>.wav of the folder dir once on slot 2; the file is loaded only when the
// number changes.
void playEffect(SoundLayer& sound, const std::string& dir, const base::Text& number);

// The music file of a map number's region ("fbgm.wav", "vbgm.wav", "hbgm.wav", "dbgm.wav"), or
// the empty text for the numbers that belong to no region (100, 200, 300).
std::string musicFile(double mapNumber);

}  // namespace sound
