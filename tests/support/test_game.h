// A game on a temporary copy of the shipped data, with scripted windows, a fake clock and dice.
#pragma once

#include "shell/session.h"
#include "support/install.h"
#include "support/recording_mixer.h"
#include "support/scripted_windows.h"
#include "world/rpgw.h"

namespace testing_support {

struct TestGame {
  TestGame() {
    windows.directory = install.appDir();
    windows.showMain(*game.rpgw);
  }
  // Runs the main window's start-up: the title screen then waits.
  void startUp() { game.rpgw->load(); }
  world::Rpgw& rpgw() { return *game.rpgw; }

  TempInstall install;
  ScriptedWindows windows;
  FakeClock clock;
  FakeRandom random;
  RecordingMixer mixer;
  shell::Session game{windows, clock, random, mixer};
};

}  // namespace testing_support
