// What a change of music costs the step that enters the new map: the SDL back end on the dummy
// driver frees the old music, opens the new one and starts it, as the sound layer asks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "sound/mixer_sdl.h"

namespace {

const std::string musicDir = std::string(MIRUKADORA_SOURCE_DIR) + "/data/MCI/";

void BM_ChangeMusic(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  sound::SdlMixer mixer;
  std::int32_t session = mixer.openSession(2);
  if (session == 0) {
    state.SkipWithError("no sound session");
    return;
  }
  const char* songs[] = {"fbgm.wav", "vbgm.wav"};
  std::int32_t wave = 0;
  int next = 0;
  for (auto _ : state) {
    mixer.flushChannel(session, 1);
    if (wave != 0) mixer.freeWave(session, wave);
    wave = mixer.openWave(session, musicDir + songs[next]);
    mixer.play(session, 1, wave, -1);
    next = 1 - next;
  }
  mixer.closeSession(session);
}
BENCHMARK(BM_ChangeMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
