// The windows of the tests: modal windows run a script of player actions, time is virtual, and
// everything the game asks of the platform is recorded.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/windows.h"

namespace testing_support {

// A clock that moves on by a fixed step at every reading, and by advance().
class FakeClock : public base::Clock {
 public:
  double secondsSinceMidnight() override;
  // The day is fixed; the time of day is now's.
  base::LocalTime localTime() override;
  double now = 36000.0;
  int year = 2026, month = 4, day = 1;
  double stepPerReading = 0.001;
};

// Replays a list of numbers; after the list, 0.
class FakeRandom : public base::Random {
 public:
  double next() override;
  void reseed() override { ++reseeds; }
  std::deque<double> values;
  int reseeds = 0;
};

class ScriptedWindows : public base::Windows {
 public:
  using Action = std::function<void(base::Form&)>;

  // The next action of the script, to be done on the modal window formName when it is on top.
  void then(std::string formName, Action action);
  // Shorthand: click a control of a modal window.
  void thenClick(std::string formName, std::string control);

  // Advances virtual time, ticking the timers of the main window and of every open modal window.
  void advance(int milliseconds);

  void showMain(base::Form& form) override { main = &form; }
  void runModal(base::Form& form) override;
  bool isActive(const base::Form& form) override;
  void present(base::Form& form) override;
  void pause(std::chrono::microseconds duration) override { paused += duration; }
  void helpContents() override { log.push_back("help contents"); }
  void helpTopic(int topic) override { log.push_back("help topic " + std::to_string(topic)); }
  void helpQuit() override { log.push_back("help quit"); }
  void messageBox(const base::Text& title, const base::Text& text) override;
  bool anotherInstanceRunning(const std::string& saveFolder) override {
    lockedFolder = saveFolder;
    return otherInstance;
  }
  std::string programDirectory() override { return directory; }
  [[noreturn]] void endProgram() override;
  [[noreturn]] void fatal(const base::Text& message) override;
  [[noreturn]] void refuseToStart(const base::Text& message, const std::string& technical) override;

  base::Form* main = nullptr;
  std::vector<base::Form*> modalStack;
  std::vector<std::string> opened;  // names of the modal windows, in the order they opened
  std::vector<std::string> log;     // help calls, message boxes, presents, the end
  std::chrono::microseconds paused{0};
  int presents = 0;
  std::function<void(base::Form&)> onPresent;  // sees every frame a slide shows
  bool otherInstance = false;
  std::string lockedFolder;  // the folder the instance check was asked about
  std::string directory;
  bool ended = false;
  int exitStatus = -1;
  base::Text fatalMessage;

 private:
  struct Step {
    std::string form;
    Action action;
  };
  std::deque<Step> script_;
};

}  // namespace testing_support
