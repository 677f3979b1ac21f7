// Windows played by the fuzz input: every modal window, and the main window when asked, gets the
// clicks, keys, typing and passing time the next bytes choose. When the bytes are used up the
// player tries the usual ways out of a window, and after that the program ends.
#pragma once

#include <string>
#include <vector>

#include "base/clock.h"
#include "base/windows.h"
#include "support/fuzz_input.h"

namespace fuzzing {

// Dice that the input throws once thrown() is set (the start-up's own throws would eat the
// input); 0 before and once the input is used up.
class FuzzRandom : public base::Random {
 public:
  explicit FuzzRandom(FuzzInput& in) : in_(in) {}
  double next() override { return thrown ? in_.byte() / 256.0 : 0.0; }
  void reseed() override {}
  bool thrown = false;

 private:
  FuzzInput& in_;
};

class MonkeyWindows : public base::Windows {
 public:
  MonkeyWindows(FuzzInput& in, std::string directory) : in_(in), directory_(std::move(directory)) {}

  // Plays the main window until the input is used up or the actions run out.
  void playMain();
  // One action of the player on the form, chosen by the next bytes.
  void playOnce(base::Form& form);
  // Ticks the timers of the main window and of every open modal window for that long.
  void advance(int milliseconds);

  void showMain(base::Form& form) override { main_ = &form; }
  void runModal(base::Form& form) override;
  bool isActive(const base::Form& form) override;
  void present(base::Form&) override {}
  void pause(std::chrono::microseconds) override {}
  void helpContents() override {}
  void helpTopic(int) override {}
  void helpQuit() override {}
  void messageBox(const base::Text&, const base::Text&) override {}
  bool anotherInstanceRunning(const std::string&) override { return false; }
  std::string programDirectory() override { return directory_; }
  [[noreturn]] void endProgram() override;
  [[noreturn]] void fatal(const base::Text& message) override;
  [[noreturn]] void refuseToStart(const base::Text& message, const std::string& technical) override;

  // The actions one input may take in all, so that no input plays for ever.
  int actionsLeft = 3000;

 private:
  void act(base::Form& form, int choice);
  void wayOut(base::Form& form, int attempt);
  void spend();

  FuzzInput& in_;
  std::string directory_;
  base::Form* main_ = nullptr;
  std::vector<base::Form*> modalStack_;
  bool ended_ = false;
  int status_ = 0;
};

}  // namespace fuzzing
