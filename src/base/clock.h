// The clock and the random source the game reads; tests replace both.
#pragma once

#include <cstdint>

namespace base {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, as the run time's timer gives them.
  virtual double secondsSinceMidnight() = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // A uniform number in [0, 1).
  virtual double next() = 0;
  // Seeds the generator from the clock.
  virtual void reseed() = 0;
};

class SystemClock : public Clock {
 public:
  double secondsSinceMidnight() override;
};

class SystemRandom : public Random {
 public:
  SystemRandom();
  double next() override;
  void reseed() override;

 private:
  std::uint64_t state_ = 0;
};

}  // namespace base
