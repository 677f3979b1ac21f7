// The wave mixer over the page's Web Audio: a wave is the encoded file beside the data's wave,
// fetched when first opened; the page starts the sound at the first tap or key.
#pragma once

#include "sound/mixer.h"

namespace sound {

class WebMixer : public Mixer {
 public:
  std::int32_t openSession(int channels) override;
  bool activate(std::int32_t session) override;
  std::int32_t openWave(std::int32_t session, const std::string& path) override;
  void openChannel(std::int32_t session, int channel) override;
  void play(std::int32_t session, int channel, std::int32_t wave, int loops) override;
  void flushChannel(std::int32_t session, int channel) override;
  void freeWave(std::int32_t session, std::int32_t wave) override;
  void closeSession(std::int32_t session) override;
};

}  // namespace sound
