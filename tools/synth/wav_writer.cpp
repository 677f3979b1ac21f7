// Lays out the canonical 44-byte header and the samples in little-endian order.
#include "wav_writer.h"

#include <cstdint>

namespace synth {
namespace {

// Bits above the low 16 are dropped, so callers pass values that fit.
void put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>((value >> 8) & 0xff);
}

// Low half first: 0x01020304 is written as 04 03 02 01.
void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}

}  // namespace

std::string wavBytes(const Audio& audio) {
  const auto channels = static_cast<std::uint32_t>(audio.channels);
  const auto rate = static_cast<std::uint32_t>(audio.rate);
  const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own 8 leading bytes, the tag and this field: 44 - 8 = 36.
  put32(out, 36 + dataBytes);
  out += "WAVE";
  out += "fmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, rate);
  // Bytes per second: 44100 Hz mono gives 88200.
  put32(out, rate * channels * 2);
  put16(out, channels * 2);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  // Negative samples keep their two's complement bits: -2 becomes 0xFFFE, written FE FF.
  for (std::int16_t sample : audio.samples) put16(out, static_cast<std::uint16_t>(sample));
  return out;
}

}  // namespace synth
