// The wave mixer on SDL2_mixer: game channels 1 and 2 are SDL channels 0 and 1.
#pragma once

#include <map>

#include "sound/mixer.h"

struct Mix_Chunk;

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

 private:
  bool ours(std::int32_t session) const { return session != 0 && session == session_; }
  // The SDL channel of a game channel, -1 when the session has no such channel.
  int sdlChannel(int channel) const;

  std::int32_t session_ = 0;
  int channels_ = 0;
  std::map<std::int32_t, Mix_Chunk*> waves_;
  std::int32_t nextWave_ = 1;
};

}  // namespace sound
