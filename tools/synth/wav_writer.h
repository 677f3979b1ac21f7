// Writes 16-bit PCM samples as a RIFF/WAVE file.
#pragma once

#include <string>

#include "render.h"

namespace synth {

// The file's bytes: a 44-byte header (RIFF, fmt, data) followed by the little-endian samples.
std::string wavBytes(const Audio& audio);

}  // namespace synth
