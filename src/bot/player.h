// The bot that plays: the title screen, the field's commands and every window's buttons, as a
// player would, from a new adventure to the ending.
#pragma once

#include <ctime>
#include <memory>
#include <set>
#include <string>

#include "bot/atlas.h"
#include "bot/bot_windows.h"
#include "bot/options.h"
#include "bot/pupil_model.h"
#include "shell/session.h"

namespace bot {

struct Summary {
  long steps = 0;
  int mapsEntered = 0;
  int battles = 0;
  int answers = 0;
  int wrongAnswers = 0;
  int defeats = 0;
  int meals = 0;
  int innNights = 0;
  int foodBought = 0;
  int saves = 0;
  int level = 0;
  long gold = 0;
  int crests = 0;
  int endingLinesRead = 0;
  double cpuSeconds = 0;
};

// The world could not be finished: where the bot stood and what it was looking for.
class Stuck : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Player {
 public:
  // appDir: the program directory the game plays in, ending in a slash.
  Player(Options options, std::string appDir);
  ~Player();
  // Plays to the ending; throws Stuck when it cannot.
  Summary play();

 private:
  // What the bot means to say yes to, or to do, in the next window.
  enum class Intent { none, stayAtInn, buyFood, eat, save };

  void openTitle();
  void startOnTitle(bool continuing);
  void hand(base::Form& form);
  void fight(base::Form& pracw);
  void readMessage(base::Form& textw);
  void eatFrom(base::Form& itemw);
  void throwAwayFrom(base::Form& itemw);
  int junkRow() const;

  // One decision on the field: false once the ending has been read.
  bool act();
  // bumpsAtEnd: the last step meets a person, and the hero stays where he is.
  bool walk(const std::vector<world::Command>& path, bool bumpsAtEnd = false);
  void command(world::Command c);
  bool needsRest() const;
  bool wantsFood() const;
  int foodToBuy() const;
  bool eatIfHungry();
  void saveAndContinue();
  void grind();
  // True once every person of the first village has spoken and every ending line was shown.
  bool readEnding();
  Square here() const;
  Passes passes() const;
  int priceOfNextDeal() const;
  std::string closedToHero() const;
  [[noreturn]] void stuck(const std::string& lookingFor) const;

  Options options_;
  std::string appDir_;
  BotClock clock_;
  BotRandom random_;
  SilentMixer mixer_;
  std::unique_ptr<BotWindows> windows_;
  std::unique_ptr<shell::Session> game_;
  Atlas atlas_;
  int notedMap_ = -1;
  Intent intent_ = Intent::none;
  // A full bag the bot has agreed to make room in.
  enum class Room { none, items, food } makingRoom_ = Room::none;
  // People spoken to (map * 10 + person) and chests tried (their rows, with the key level then).
  std::set<int> spokenTo_, endingSpeakers_;
  std::set<std::pair<int, int>> chestsTried_;
  std::set<int> mapsEntered_;
  std::vector<base::Text> pagesRead_;
  long messageOpening_ = 0, battleOpening_ = 0;
  // The problem set last answered in this battle: a wrong answer on purpose comes only first.
  int answeredSet_ = -1;
  bool trace_ = false;
  // Walking up to the last master, whose sequence is the one place of monster 34.
  bool facingMaster_ = false;
  Summary summary_;
  std::clock_t started_ = 0;
  PupilModel pupil_{options_};
};

}  // namespace bot
