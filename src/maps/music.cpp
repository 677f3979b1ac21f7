#include "maps/music.h"

#include "sound/sound.h"

namespace maps {

std::string regionMusic(world::I2 mapNo) {
  return sound::musicFile(mapNo);
}

void changeMusic(world::Game& game) {
  std::string now = regionMusic(game.mapNo);
  // Each region has its own file, so the same file means the same region.
  if (now == regionMusic(game.musicMap)) return;
  if (now.empty()) return;
  sound::stopChannel(game.sound, 1);
  sound::loadWave(game.sound, game.soundDir + now, 1);
  sound::playWave(game.sound, 1, -1);
}

}  // namespace maps
