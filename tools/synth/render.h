// Turns a score into 16-bit samples: voices, panning, echo, and the final level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "score.h"

namespace synth {

// How loud one track came out in the finished file, for balancing a score by numbers.
struct TrackLevel {
  std::string name;
  double rmsDb = -200;   // dBFS over the whole file
  double peakDb = -200;  // dBFS
};

struct Audio {
  int rate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved when there are two channels
  std::vector<TrackLevel> levels;     // filled only when asked for
};

// The same score always gives the same samples: the noise is seeded from the score's seed and the
// note's place, never from the clock.
Audio render(const Score& score, bool measureTracks = false);

}  // namespace synth
