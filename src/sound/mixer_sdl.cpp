#include "sound/mixer_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace sound {

SdlMixer::~SdlMixer() {
  closeSession(session_);
}

std::int32_t SdlMixer::openSession(int channels) {
  if (session_ != 0 || channels < 1) return 0;
  // SDL would take over SIGINT and SIGTERM, and the program could no longer be stopped from
  // outside.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "mirukadora: no sound: %s\n", SDL_GetError());
    return 0;
  }
  // Small buffers, so that an effect starts with the step or the click that plays it.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "mirukadora: no sound: %s\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  channels_ = Mix_AllocateChannels(channels);
  Mix_ReserveChannels(channels_);
  session_ = 1;
  return session_;
}

bool SdlMixer::activate(std::int32_t session) {
  return ours(session) && channels_ > 0;
}

std::int32_t SdlMixer::openWave(std::int32_t session, const std::string& path) {
  if (!ours(session)) return 0;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return 0;
  std::int32_t wave = nextWave_++;
  waves_[wave] = chunk;
  return wave;
}

// Every channel is open for the whole session.
void SdlMixer::openChannel(std::int32_t, int) {}

int SdlMixer::sdlChannel(int channel) const {
  return channel >= 1 && channel <= channels_ ? channel - 1 : -1;
}

void SdlMixer::play(std::int32_t session, int channel, std::int32_t wave, int loops) {
  int target = sdlChannel(channel);
  if (!ours(session) || target < 0) return;
  auto it = waves_.find(wave);
  if (it == waves_.end()) return;  // an empty slot is silent
  // Playing on a given channel cuts off what it played and starts at once; -1 loops for ever.
  Mix_PlayChannel(target, it->second, loops < 0 ? -1 : loops);
}

void SdlMixer::flushChannel(std::int32_t session, int channel) {
  int target = sdlChannel(channel);
  if (ours(session) && target >= 0) Mix_HaltChannel(target);
}

void SdlMixer::freeWave(std::int32_t session, std::int32_t wave) {
  if (!ours(session)) return;
  auto it = waves_.find(wave);
  if (it == waves_.end()) return;
  // Freeing a chunk stops every channel that still plays it.
  Mix_FreeChunk(it->second);
  waves_.erase(it);
}

void SdlMixer::closeSession(std::int32_t session) {
  if (!ours(session)) return;
  Mix_HaltChannel(-1);
  for (auto& [wave, chunk] : waves_) Mix_FreeChunk(chunk);
  waves_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  session_ = 0;
  channels_ = 0;
}

bool SdlMixer::playing(int channel) const {
  int target = sdlChannel(channel);
  return session_ != 0 && target >= 0 && Mix_Playing(target) != 0;
}

}  // namespace sound
