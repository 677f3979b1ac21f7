// The bot's mind: given the game as it stands and the window on top, the next single input a
// player gives — a command of the field, a click on a control, a row picked, a text typed, one key
// of the keypad. It clicks nothing itself: the native bot hands each advice to the core, and the
// page's journey gives it by the page's keys or mouse.
#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/form.h"
#include "bot/atlas.h"
#include "bot/options.h"
#include "bot/pupil_model.h"
#include "world/command.h"
#include "world/game.h"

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

// One input of a player.
struct Advice {
  enum class Kind {
    command,  // a command of the field: its pad or button, or its key
    click,    // a click on a control of the window on top
    pick,     // a row of a list (value)
    type,     // a text typed into a box
    scroll,   // a scroll bar moved to a value
    key,      // a key of the formula keypad (control), which types text's one character
    done,     // the ending has been read
  };
  Kind kind = Kind::done;
  world::Command command = world::Command::walkLeft;
  std::string control;
  int value = 0;
  base::Text text;
};

class Advisor {
 public:
  struct Manner {
    // Saves once the first crest is found, and goes on from the title (the program ends between).
    bool savesOnce = true;
    // People walk about while the hero does: they are looked for where they stand now, and one is
    // spoken to only when a window opened as the hero bumped into him.
    bool peopleWalk = false;
  };
  // dice: the draws that decide a wrong answer on purpose.
  Advisor(Options options, base::Random& dice, Manner manner);

  // The next input on the title screen; continuing: the slot holds the adventure to go on with.
  Advice onTitle(world::Game& game, bool continuing);
  // The next command on the field, or done once every ending line has been shown.
  Advice onField(world::Game& game);
  // The next input in the modal window on top; opening tells one opening of it from the next.
  Advice inWindow(world::Game& game, base::Form& form, long opening);
  // The program ended after the bot saved: the next title goes on with the slot.
  void endedAfterSaving();
  bool savingNow() const { return intent_ == Intent::save; }

  const Summary& summary() const { return summary_; }
  int mapsEntered() const { return static_cast<int>(mapsEntered_.size()); }
  [[noreturn]] void stuck(const std::string& lookingFor) const;

 private:
  // What the bot means to say yes to, or to do, in the next window.
  enum class Intent { none, stayAtInn, buyFood, eat, save };
  enum class Goal { chest, person, unseen, endingSpeaker, grindSpot };

  // A way the bot follows square by square while the steps land where the atlas says.
  struct Walk {
    std::vector<world::Command> path;
    std::size_t next = 0;
    bool bumpsAtEnd = false;  // the last step meets a person, and the hero stays where he is
    Goal goal = Goal::unseen;
    int id = 0;  // the chest's row, the person (map * 10 + n), the ending's speaker
    int chestKey = 0, hpBefore = 0, foodBefore = 0;
    std::optional<StepResult> expected;
  };
  // Walking to and fro where monsters are met until the next deal can be paid.
  struct Grind {
    int price = 0;
    Square spot;
    bool atSpot = false, backNext = false;
    long stepsBefore = 0;
    std::string wanted;
  };

  Advice plan();
  Advice startWalk(std::vector<world::Command> path, Goal goal, int id, bool bumpsAtEnd);
  // The walk's next step, or none once it has ended (arrived or turned back).
  std::optional<Advice> goOn();
  void finishWalk(bool arrived);
  std::optional<Advice> grindOn();
  std::optional<Advice> startGrind(const std::string& wanted);
  std::optional<Advice> ending();
  Advice command(world::Command c);
  Advice eat();
  bool hungry() const;
  void notePeople();

  Advice hand(base::Form& form, long opening);
  Advice readMessage(base::Form& textw, long opening);
  Advice fight(base::Form& pracw, long opening);
  // The one place that decides whether the answer of this problem is given wrong on purpose.
  bool answerWrongOnPurpose(bool firstTry, const base::Text& right, const base::Text& wrong);
  Advice eatFrom(base::Form& itemw);
  Advice throwAwayFrom(base::Form& itemw);
  int junkRow() const;

  bool needsRest() const;
  bool wantsFood() const;
  int foodToBuy() const;
  Square here() const;
  Passes passes() const;
  int priceOfNextDeal() const;
  std::string closedToHero() const;

  Options options_;
  base::Random& dice_;
  // Who answers: the wrong rate, or a simulated pupil (see pupil_model.h).
  PupilModel pupil_{options_};
  Manner manner_;
  world::Game* game_ = nullptr;
  Atlas atlas_;
  int notedMap_ = -1;
  Intent intent_ = Intent::none;
  // The intent lasts one command, and ends when the field is asked again.
  bool intentForOneCommand_ = false;
  // A full bag the bot has agreed to make room in.
  enum class Room { none, items, food } makingRoom_ = Room::none;
  // People spoken to (map * 10 + person) and chests tried (their rows, with the key level then).
  std::set<int> spokenTo_, endingSpeakers_;
  std::set<std::pair<int, int>> chestsTried_;
  std::set<int> mapsEntered_;
  std::vector<base::Text> pagesRead_;
  long messageOpening_ = 0, battleOpening_ = 0, deadOpening_ = 0;
  // The problem set last answered in this battle: a wrong answer on purpose comes only first.
  int answeredSet_ = -1;
  // The answer being typed on the keypad, and how much of it has been.
  base::Text typing_;
  std::size_t typed_ = 0;
  bool trace_ = false;
  // Walking up to the last master, whose sequence is the one place of monster 34.
  bool facingMaster_ = false;
  // A window opened since the last step.
  bool windowSinceStep_ = false;
  std::optional<Walk> walk_;
  std::optional<Grind> grind_;
  // A chest reached: examining it is the next command.
  bool examineNext_ = false;
  Summary summary_;
};

}  // namespace bot
