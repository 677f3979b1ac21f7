#include "sound/mixer_web.h"

#include <emscripten.h>

EM_JS(int, soundOpenWave, (const char* path),
      { return Module.page.sound.openWave(UTF8ToString(path)); });
EM_JS(void, soundPlay, (int channel, int wave, int loops),
      { Module.page.sound.play(channel, wave, loops); });
EM_JS(void, soundStop, (int channel), { Module.page.sound.stop(channel); });
EM_JS(void, soundFreeWave, (int wave), { Module.page.sound.freeWave(wave); });
EM_JS(void, soundClose, (), { Module.page.sound.close(); });

namespace sound {

std::int32_t WebMixer::openSession(int /*channels*/) {
  return 1;
}

bool WebMixer::activate(std::int32_t /*session*/) {
  return true;
}

std::int32_t WebMixer::openWave(std::int32_t /*session*/, const std::string& path) {
  return soundOpenWave(path.c_str());
}

void WebMixer::openChannel(std::int32_t /*session*/, int /*channel*/) {}

void WebMixer::play(std::int32_t /*session*/, int channel, std::int32_t wave, int loops) {
  soundPlay(channel, wave, loops);
}

void WebMixer::flushChannel(std::int32_t /*session*/, int channel) {
  soundStop(channel);
}

void WebMixer::freeWave(std::int32_t /*session*/, std::int32_t wave) {
  soundFreeWave(wave);
}

void WebMixer::closeSession(std::int32_t /*session*/) {
  soundClose();
}

}  // namespace sound
