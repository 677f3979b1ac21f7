// A mixer without a device: every session fails to open, so the game runs silently.
#pragma once

#include "sound/mixer.h"

namespace sound {

class SilentMixer : public Mixer {
 public:
  std::int32_t openSession(int) override { return 0; }
  bool activate(std::int32_t) override { return false; }
  std::int32_t openWave(std::int32_t, const std::string&) override { return 0; }
  void openChannel(std::int32_t, int) override {}
  void play(std::int32_t, int, std::int32_t, int) override {}
  void flushChannel(std::int32_t, int) override {}
  void freeWave(std::int32_t, std::int32_t) override {}
  void closeSession(std::int32_t) override {}
};

}  // namespace sound
