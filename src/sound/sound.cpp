/*
 * Turns slot numbers into mixer calls, with the session and the wave handles kept in the
 * SoundLayer passed to each function. initSound must succeed before waves can load; loadWave then
 * fills a slot and playWave starts it on the channel of the same number. With no session open,
 * playing, stopping and closing do nothing.
 */
#include "sound/sound.h"

#include <filesystem>

#include "base/files.h"

namespace sound {

namespace {

bool slotInUse(const SoundLayer& sound, int slot) {
  return slot >= 0 && slot < static_cast<int>(sound.waves.size()) &&
         sound.waves[static_cast<std::size_t>(slot)] != 0;
}

}  // namespace

bool initSound(SoundLayer& sound, base::Windows& windows) {
  if (sound.off) return false;
  // Reset before the session is tried, so a failed start leaves no old handles in the table.
  sound.waves.assign(1, 0);
  sound.session = sound.mixer.openSession(2);
  bool active = sound.session != 0 && sound.mixer.activate(sound.session);
  if (!active) {
    windows.messageBox(U"ミルカドラ", U"サウンドは使用できません");
    if (sound.session != 0) sound.mixer.closeSession(sound.session);
    sound.session = 0;
    return false;
  }
  return true;
}

void loadWave(SoundLayer& sound, const std::string& path, int slot) {
  if (sound.off || slot < 0) return;
  if (slot >= static_cast<int>(sound.waves.size())) {
    sound.waves.resize(static_cast<std::size_t>(slot) + 1, 0);
  }
  // Taken after the resize, which may move the elements and leave an earlier reference dangling.
  auto& wave = sound.waves[static_cast<std::size_t>(slot)];
  if (wave != 0) {
    stopChannel(sound, slot);
    sound.mixer.freeWave(sound.session, wave);
  }
  // Wave files are found like every other data file, without regard to letter case.
  std::filesystem::path wanted(path);
  auto found = base::findFile(wanted.parent_path(), wanted.filename().string());
  // A failed load returns 0, which leaves the slot empty.
  wave = sound.mixer.openWave(sound.session, found ? found->string() : path);
  sound.mixer.openChannel(sound.session, slot);
}

void playWave(SoundLayer& sound, int slot, int loops) {
  if (sound.off || sound.session == 0) return;
  if (slot < 0 || slot >= static_cast<int>(sound.waves.size())) return;
  // The loop count travels as a 16-bit word, so -1 is the endless value.
  int loopWord = static_cast<std::int16_t>(loops);
  // An empty slot passes wave 0, which SdlMixer ignores, so whatever the channel was playing goes
  // on.
  sound.mixer.play(sound.session, slot, sound.waves[static_cast<std::size_t>(slot)], loopWord);
}

void stopChannel(SoundLayer& sound, int channel) {
  if (sound.off || sound.session == 0) return;
  sound.mixer.flushChannel(sound.session, channel);
}

// Waves are freed while the session is still open, because SdlMixer ignores freeWave for a closed
// one.
void closeSound(SoundLayer& sound) {
  if (sound.off || sound.session == 0) return;
  for (int i = 0; i < static_cast<int>(sound.waves.size()); ++i) {
    if (!slotInUse(sound, i)) continue;
    stopChannel(sound, i);
    sound.mixer.freeWave(sound.session, sound.waves[static_cast<std::size_t>(i)]);
    sound.waves[static_cast<std::size_t>(i)] = 0;
  }
  sound.mixer.closeSession(sound.session);
  sound.session = 0;
}

void playEffect(SoundLayer& sound, const std::string& dir, const base::Text& number) {
  if (sound.off) return;
  // Effects 7, 7, 12 load twice. Code that loads slot 2 directly must change lastEffect too, or a
  // matching number replays the wrong wave.
  if (number != sound.lastEffect) loadWave(sound, dir + base::toUtf8(number) + ".wav", 2);
  playWave(sound, 2, 0);
  sound.lastEffect = number;
}

// Both bounds are strict: 200 fails every test and gets the empty string, while 201 gives
// hbgm.wav.
std::string musicFile(double mapNumber) {
  if (mapNumber < 100) return "fbgm.wav";
  if (mapNumber > 100 && mapNumber < 200) return "vbgm.wav";
  if (mapNumber > 200 && mapNumber < 300) return "hbgm.wav";
  if (mapNumber > 300) return "dbgm.wav";
  return std::string();
}

}  // namespace sound
