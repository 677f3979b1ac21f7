// The bot's platform: every modal window is handed to the bot, which clicks its buttons until the
// window closes; there is no screen, no pause and no help viewer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/windows.h"
#include "sound/mixer.h"

namespace bot {

// A clock that moves on a little at every reading, so that the start-up's calibration ends at once.
class BotClock : public base::Clock {
 public:
  double secondsSinceMidnight() override;

 private:
  double now_ = 36000.0;
};

// The dice, fixed by the seed: the same seed plays the same game.
class BotRandom : public base::Random {
 public:
  explicit BotRandom(unsigned long long seed) : state_(seed * 2654435761ULL + 1) {}
  double next() override;
  void reseed() override {}

 private:
  unsigned long long state_;
};

// A mixer that plays nothing and finds every wave.
class SilentMixer : public sound::Mixer {
 public:
  std::int32_t openSession(int) override { return 1; }
  bool activate(std::int32_t) override { return true; }
  std::int32_t openWave(std::int32_t, const std::string&) override { return ++waves_; }
  void openChannel(std::int32_t, int) override {}
  void play(std::int32_t, int, std::int32_t, int) override {}
  void flushChannel(std::int32_t, int) override {}
  void freeWave(std::int32_t, std::int32_t) override {}
  void closeSession(std::int32_t) override {}

 private:
  std::int32_t waves_ = 0;
};

// Thrown when a modal window does not close after many clicks: the bot does not know it.
class WindowStuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BotWindows : public base::Windows {
 public:
  // Called with the window on top, again and again until it has closed.
  using Hand = std::function<void(base::Form&)>;
  explicit BotWindows(std::string directory) : directory_(std::move(directory)) {}
  void setHand(Hand hand) { hand_ = std::move(hand); }

  void showMain(base::Form& form) override { main_ = &form; }
  void runModal(base::Form& form) override;
  bool isActive(const base::Form& form) override;
  void present(base::Form&) override {}
  void pause(std::chrono::microseconds) override {}
  void helpContents() override {}
  void helpTopic(int) override {}
  void helpQuit() override {}
  void messageBox(const base::Text& title, const base::Text& text) override;
  bool anotherInstanceRunning(const std::string&) override { return false; }
  std::string programDirectory() override { return directory_; }
  [[noreturn]] void endProgram() override;
  [[noreturn]] void fatal(const base::Text& message) override;
  [[noreturn]] void refuseToStart(const base::Text& message, const std::string& technical) override;

  // Message boxes and fatal messages, as the terminal should see them.
  std::vector<std::string> notes;
  // Which opening of a window the one on top is: each opening gets the next number.
  long topOpening() const { return openings_.empty() ? 0 : openings_.back(); }

 private:
  std::string directory_;
  base::Form* main_ = nullptr;
  std::vector<base::Form*> stack_;
  std::vector<long> openings_;
  long opened_ = 0;
  Hand hand_;
};

}  // namespace bot
