// The wave mixer on SDL2_mixer: game channels 1 and 2 are SDL channels 0 and 1. Long waves (the
// music) are not loaded: they play as SDL_mixer's one music stream, read from the file as they
// sound, so that a new map's music starts at once and costs no memory.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sound/mixer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace sound {

class SdlMixer : public Mixer {
 public:
  SdlMixer() = default;
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  std::int32_t openSession(int channels) override;
  bool activate(std::int32_t session) override;
  std::int32_t openWave(std::int32_t session, const std::string& path) override;
  void openChannel(std::int32_t session, int channel) override;
  void play(std::int32_t session, int channel, std::int32_t wave, int loops) override;
  void flushChannel(std::int32_t session, int channel) override;
  void freeWave(std::int32_t session, std::int32_t wave) override;
  void closeSession(std::int32_t session) override;

  // Whether a channel of the game is sounding now.
  bool playing(int channel) const;
  // Whether the channel plays a wave read from its file as it sounds.
  bool streaming(int channel) const;

  // Waves of more bytes than this are streamed.
  static constexpr std::uintmax_t longWaveBytes = 1 << 20;

 private:
  // A wave loaded whole (chunk) or read as it plays (music); a long wave is loaded whole too when
  // the music stream already plays on another channel.
  struct Wave {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    std::string path;
  };
  void stopStream();

  bool ours(std::int32_t session) const { return session != 0 && session == session_; }
  // The SDL channel of a game channel, -1 when the session has no such channel.
  int sdlChannel(int channel) const;

  std::int32_t session_ = 0;
  int channels_ = 0;
  std::map<std::int32_t, Wave> waves_;
  std::int32_t nextWave_ = 1;
  // The game channel the music stream plays on, 0 for none.
  int streamChannel_ = 0;
  std::int32_t streamWave_ = 0;
};

}  // namespace sound
