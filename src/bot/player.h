// The bot that plays natively: it asks the advisor for each input and hands it to the core, from
// a new adventure on the title screen to the ending.
#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "bot/advisor.h"
#include "bot/bot_windows.h"
#include "bot/options.h"
#include "shell/session.h"

namespace bot {

class Player {
 public:
  // appDir: the program directory the game plays in, ending in a slash.
  Player(Options options, std::string appDir);
  ~Player();
  // Plays to the ending; throws Stuck when it cannot.
  Summary play();

 private:
  void openTitle();
  void startOnTitle(bool continuing);
  // Gives one input of the field; false once the ending has been read.
  bool act();

  Options options_;
  std::string appDir_;
  BotClock clock_;
  BotRandom random_;
  SilentMixer mixer_;
  std::unique_ptr<BotWindows> windows_;
  std::unique_ptr<shell::Session> game_;
  Advisor advisor_;
};

// Gives the advice to the form as the player's input, through the core.
void give(base::Form& form, const Advice& advice);

}  // namespace bot
