#include "sound/sound.h"

#include <cstdint>
#include <filesystem>

#include "base/files.h"
#include "shell/game.h"

namespace sound {

namespace {

bool slotInUse(const shell::Game& game, int slot) {
  return slot >= 0 && slot < static_cast<int>(game.waveHandles.size()) &&
         game.waveHandles[static_cast<std::size_t>(slot)] != 0;
}

}  // namespace

bool initSound(shell::Game& game) {
  if (game.soundOff == -1) return false;
  game.waveHandles.assign(1, 0);
  game.waveSession = game.mixer.openSession(2);
  bool active = game.waveSession != 0 && game.mixer.activate(game.waveSession);
  if (!active) {
    game.windows.messageBox(U"ミルカドラ", U"サウンドは使用できません");
    if (game.waveSession != 0) game.mixer.closeSession(game.waveSession);
    game.waveSession = 0;
    return false;
  }
  return true;
}

void loadWave(shell::Game& game, const std::string& path, int slot) {
  if (game.soundOff == -1 || slot < 0) return;
  if (slot >= static_cast<int>(game.waveHandles.size())) {
    game.waveHandles.resize(static_cast<std::size_t>(slot) + 1, 0);
  }
  auto& handle = game.waveHandles[static_cast<std::size_t>(slot)];
  if (handle != 0) {
    stopChannel(game, slot);
    game.mixer.freeWave(game.waveSession, handle);
  }
  // Wave files are found like every other data file, without regard to letter case.
  std::filesystem::path wanted(path);
  auto found = base::findFile(wanted.parent_path(), wanted.filename().string());
  handle = game.mixer.openWave(game.waveSession, found ? found->string() : path);
  game.mixer.openChannel(game.waveSession, slot);
}

void playWave(shell::Game& game, int slot, int loops) {
  if (game.soundOff == -1 || game.waveSession == 0) return;
  if (slot < 0 || slot >= static_cast<int>(game.waveHandles.size())) return;
  // The loop count travels as a 16-bit word, so -1 is the endless value.
  int loopWord = static_cast<std::int16_t>(loops);
  game.mixer.play(game.waveSession, slot, game.waveHandles[static_cast<std::size_t>(slot)],
                  loopWord);
}

void stopChannel(shell::Game& game, int channel) {
  if (game.soundOff == -1 || game.waveSession == 0) return;
  game.mixer.flushChannel(game.waveSession, channel);
}

void closeSound(shell::Game& game) {
  if (game.soundOff == -1 || game.waveSession == 0) return;
  for (int i = 0; i < static_cast<int>(game.waveHandles.size()); ++i) {
    if (!slotInUse(game, i)) continue;
    stopChannel(game, i);
    game.mixer.freeWave(game.waveSession, game.waveHandles[static_cast<std::size_t>(i)]);
    game.waveHandles[static_cast<std::size_t>(i)] = 0;
  }
  game.mixer.closeSession(game.waveSession);
  game.waveSession = 0;
}

void playEffect(shell::Game& game, const base::Text& number) {
  if (game.soundOff == -1) return;
  if (number != game.lastEffectFile) {
    loadWave(game, game.soundDir + base::toUtf8(number) + ".wav", 2);
  }
  playWave(game, 2, 0);
  game.lastEffectFile = number;
}

std::string musicFile(double mapNumber) {
  if (mapNumber < 100) return "fbgm.wav";
  if (mapNumber > 100 && mapNumber < 200) return "vbgm.wav";
  if (mapNumber > 200 && mapNumber < 300) return "hbgm.wav";
  if (mapNumber > 300) return "dbgm.wav";
  return std::string();
}

}  // namespace sound
