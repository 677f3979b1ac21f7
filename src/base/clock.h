// The clock and the random source the game reads; tests replace both.
#pragma once

#include <cstdint>
#include <string>

namespace base {

// A moment of the local calendar, as the learning log writes it.
struct LocalTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight, as the run time's timer gives them.
  virtual double secondsSinceMidnight() = 0;
  // The date and the time of day; the system's own unless a clock says otherwise.
  virtual LocalTime localTime();
};

// "2026-04-01 10:05:09".
std::string dateTimeText(const LocalTime& t);
// "20260401-100509": a moment as a part of a file name.
std::string fileStamp(const LocalTime& t);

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
