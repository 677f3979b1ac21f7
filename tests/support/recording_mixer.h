// A mixer that records every call, for the tests of the sound layer and of who plays what.
#pragma once

#include <string>
#include <vector>

#include "sound/mixer.h"

namespace testing_support {

class RecordingMixer : public sound::Mixer {
 public:
  std::int32_t openSession(int channels) override {
    calls.push_back("openSession " + std::to_string(channels));
    return deviceMissing ? 0 : 7;
  }
  bool activate(std::int32_t) override {
    calls.push_back("activate");
    return !activateFails;
  }
  std::int32_t openWave(std::int32_t, const std::string& path) override {
    calls.push_back("openWave " + path.substr(path.find_last_of('/') + 1));
    return ++lastWave;
  }
  void openChannel(std::int32_t, int channel) override {
    calls.push_back("openChannel " + std::to_string(channel));
  }
  void play(std::int32_t, int channel, std::int32_t wave, int loops) override {
    calls.push_back("play " + std::to_string(channel) + " wave " + std::to_string(wave) +
                    " loops " + std::to_string(loops));
  }
  void flushChannel(std::int32_t, int channel) override {
    calls.push_back("flush " + std::to_string(channel));
  }
  void freeWave(std::int32_t, std::int32_t wave) override {
    calls.push_back("free " + std::to_string(wave));
  }
  void closeSession(std::int32_t) override { calls.push_back("closeSession"); }

  std::vector<std::string> calls;
  bool deviceMissing = false;  // no session opens
  bool activateFails = false;  // a session opens but cannot take the sound output
  std::int32_t lastWave = 100;
};

}  // namespace testing_support
