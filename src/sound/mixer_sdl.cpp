#include "sound/mixer_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace sound {

namespace {

// ALSA's own complaints (a missing card, an unknown PCM) say again, in eight lines of its
// configuration's internals, what the one line of the game already says. Its error handler is
// set to one that says nothing before SDL opens the device; SDL loads the same library later.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;  // no ALSA on this system: nothing to silence
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(quietAlsa);
}

}  // namespace

SdlMixer::~SdlMixer() {
  closeSession(session_);
}

std::int32_t SdlMixer::openSession(int channels) {
  if (session_ != 0 || channels < 1) return 0;
  // SDL would take over SIGINT and SIGTERM, and the program could no longer be stopped from
  // outside.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  silenceAlsa();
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
  Wave wave;
  wave.path = path;
  std::error_code error;
  auto bytes = std::filesystem::file_size(path, error);
  // Opening a stream reads only the file's header: a broken file is found as it would be loaded.
  if (!error && bytes > longWaveBytes)
    wave.music = Mix_LoadMUSType_RW(SDL_RWFromFile(path.c_str(), "rb"), MUS_WAV, 1);
  if (!wave.music) wave.chunk = Mix_LoadWAV(path.c_str());
  if (!wave.music && !wave.chunk) return 0;
  std::int32_t id = nextWave_++;
  waves_[id] = wave;
  return id;
}

// Every channel is open for the whole session.
void SdlMixer::openChannel(std::int32_t, int) {}

int SdlMixer::sdlChannel(int channel) const {
  return channel >= 1 && channel <= channels_ ? channel - 1 : -1;
}

void SdlMixer::stopStream() {
  if (streamChannel_ != 0) Mix_HaltMusic();
  streamChannel_ = 0;
  streamWave_ = 0;
}

void SdlMixer::play(std::int32_t session, int channel, std::int32_t wave, int loops) {
  int target = sdlChannel(channel);
  if (!ours(session) || target < 0) return;
  auto it = waves_.find(wave);
  if (it == waves_.end()) return;  // an empty slot is silent
  Wave& w = it->second;
  // Playing on a given channel cuts off what it played and starts at once; -1 loops for ever.
  bool streamFree = streamChannel_ == 0 || streamChannel_ == channel || !Mix_PlayingMusic();
  if (w.music && streamFree) {
    Mix_HaltChannel(target);
    // A chunk's loops are the plays after the first; the stream counts every play.
    Mix_PlayMusic(w.music, loops < 0 ? -1 : loops + 1);
    streamChannel_ = channel;
    streamWave_ = wave;
    return;
  }
  if (!w.chunk) w.chunk = Mix_LoadWAV(w.path.c_str());
  if (!w.chunk) return;
  if (streamChannel_ == channel) stopStream();
  Mix_PlayChannel(target, w.chunk, loops < 0 ? -1 : loops);
}

void SdlMixer::flushChannel(std::int32_t session, int channel) {
  int target = sdlChannel(channel);
  if (!ours(session) || target < 0) return;
  Mix_HaltChannel(target);
  if (streamChannel_ == channel) stopStream();
}

void SdlMixer::freeWave(std::int32_t session, std::int32_t wave) {
  if (!ours(session)) return;
  auto it = waves_.find(wave);
  if (it == waves_.end()) return;
  // Freeing a chunk stops every channel that still plays it; freeing the stream's wave ends the
  // stream.
  if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
  if (it->second.music) {
    if (wave == streamWave_) stopStream();
    Mix_FreeMusic(it->second.music);
  }
  waves_.erase(it);
}

void SdlMixer::closeSession(std::int32_t session) {
  if (!ours(session)) return;
  Mix_HaltChannel(-1);
  stopStream();
  for (auto& [id, wave] : waves_) {
    if (wave.chunk) Mix_FreeChunk(wave.chunk);
    if (wave.music) Mix_FreeMusic(wave.music);
  }
  waves_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  session_ = 0;
  channels_ = 0;
}

bool SdlMixer::playing(int channel) const {
  int target = sdlChannel(channel);
  if (session_ == 0 || target < 0) return false;
  return Mix_Playing(target) != 0 || (streaming(channel) && Mix_PlayingMusic() != 0);
}

bool SdlMixer::streaming(int channel) const {
  return session_ != 0 && channel != 0 && channel == streamChannel_;
}

}  // namespace sound
