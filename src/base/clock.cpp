/*
 * Reads local time from the system clock, formats it as text, and produces random numbers from a
 * 64-bit state. The constructor seeds that state through reseed(), and each next() advances it.
 * The text functions take a LocalTime, so they never read the clock themselves.
 */
#include "base/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace base {

double SystemClock::secondsSinceMidnight() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto sinceEpoch = now.time_since_epoch();
  auto fraction = std::chrono::duration<double>(
      sinceEpoch - std::chrono::floor<std::chrono::seconds>(sinceEpoch));
  // The tm fields hold whole seconds, so the fraction is added apart: 01:00:02 and a quarter gives
  // 3602.25.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction.count();
}

LocalTime Clock::localTime() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts years from 1900 and months from 0, so 126 and 3 become 2026 and 4.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string dateTimeText(const LocalTime& t) {
  char out[32];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return out;
}

std::string fileStamp(const LocalTime& t) {
  char out[32];
  std::snprintf(out, sizeof out, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return out;
}

SystemRandom::SystemRandom() {
  reseed();
}

void SystemRandom::reseed() {
  auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // Mixing in the old state makes a later reseed depend on it; on construction state_ is 0 and
  // adds nothing.
  state_ = static_cast<std::uint64_t>(ticks) ^ 0x9E3779B97F4A7C15ULL ^ (state_ << 7);
}

double SystemRandom::next() {
  // splitmix64: good enough for dice, and cheap.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The top 53 bits divided by 2^53 fit a double exactly, so the largest result stays just below
  // 1.
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace base
