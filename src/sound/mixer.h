// The wave mixer the sound layer plays through: a session of two channels, waves loaded from
// files, played on a channel with a loop count.
#pragma once

#include <cstdint>
#include <string>

namespace sound {

class Mixer {
 public:
  virtual ~Mixer() = default;
  // Opens a session with the given number of channels; 0 when no sound device can be had.
  virtual std::int32_t openSession(int channels) = 0;
  // Takes the sound output for the session; false on failure.
  virtual bool activate(std::int32_t session) = 0;
  // Loads a wave file; 0 on failure.
  virtual std::int32_t openWave(std::int32_t session, const std::string& path) = 0;
  virtual void openChannel(std::int32_t session, int channel) = 0;
  // Plays the wave on the channel at once, replacing what the channel plays. loops: -1 endless,
  // 0 once.
  virtual void play(std::int32_t session, int channel, std::int32_t wave, int loops) = 0;
  // Stops the channel at once.
  virtual void flushChannel(std::int32_t session, int channel) = 0;
  virtual void freeWave(std::int32_t session, std::int32_t wave) = 0;
  virtual void closeSession(std::int32_t session) = 0;
};

}  // namespace sound
