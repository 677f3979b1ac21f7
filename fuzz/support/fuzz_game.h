// A game for one fuzz input: the shipped data copied once per process into a temporary program
// directory, windows played by the input, a clock that moves on at each reading, and dice.
#pragma once

#include <string>

#include "shell/session.h"
#include "support/fuzz_input.h"
#include "support/install.h"
#include "support/monkey_windows.h"
#include "support/recording_mixer.h"
#include "support/scripted_windows.h"
#include "world/rpgw.h"

namespace fuzzing {

// The program directory every input of this process plays in.
testing_support::TempInstall& sharedInstall();

// Puts bytes into a file of the shared install, and the shipped file back when it goes.
class FileSwap {
 public:
  FileSwap(std::string relative, const std::string& bytes);
  ~FileSwap();
  FileSwap(const FileSwap&) = delete;
  FileSwap& operator=(const FileSwap&) = delete;

 private:
  std::string relative_;
  std::string shipped_;
  bool existed_;
};

struct FuzzGame {
  explicit FuzzGame(FuzzInput& in);
  // The main window's start-up, up to the title screen waiting for the player. The start-up reads
  // every sheet of pictures, which would take most of each input's time: the first game of the
  // process runs it, and every later one starts as a copy of what it left.
  void startUp();

  MonkeyWindows windows;
  testing_support::FakeClock clock;
  FuzzRandom random;
  testing_support::RecordingMixer mixer;
  shell::Session game{windows, clock, random, mixer};
};

}  // namespace fuzzing
