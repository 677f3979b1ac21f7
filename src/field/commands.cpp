#include "field/commands.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "belongings/bags.h"
#include "events/events.h"
#include "field/movement.h"
#include "maps/monster_places.h"
#include "services/quitting.h"
#include "services/seisekiw.h"

namespace field {

namespace {

using world::Command;

constexpr int mapTopic = 1002;

// Where the focus is once a command has run.
enum class Focus {
  untouched,       // where it was, or where the command itself put it
  button1,         // on the left pad
  button1OnField,  // on the left pad, if the field offers it
  restored,        // where it was before the command, wherever the command put it
};

// What the field holds back for a command.
enum class Holds {
  nothing,     // a step
  timer,       // the timer moves no person until it finds the main window active again
  encounters,  // the timer, and no encounter starts while the command runs
};

// A command of the field: the keys that send it, what it does, and what differs between its
// button and its key.
struct CommandRow {
  Command command;
  std::array<int, 3> keys;  // -1: no code
  void (*run)(world::Game&);
  Holds holds;
  Focus afterButton, afterKey;
};

constexpr std::array<int, 3> keys(int a, int b = -1, int c = -1) {
  return {a, b, c};
}

// The letter keys count with their lower-case character code and the half-width kana their key
// carries. The 終了 command puts the focus on button1; its key gives it back where it was. The
// table, not the examining, says where the focus goes after 調べる.
const CommandRow commandRows[] = {
    {Command::walkLeft, keys(37), [](world::Game& g) { stepRequest(g, Pad::left); }, Holds::nothing,
     Focus::untouched, Focus::untouched},
    {Command::walkRight, keys(39), [](world::Game& g) { stepRequest(g, Pad::right); },
     Holds::nothing, Focus::untouched, Focus::untouched},
    {Command::walkUp, keys(38), [](world::Game& g) { stepRequest(g, Pad::up); }, Holds::nothing,
     Focus::untouched, Focus::untouched},
    {Command::walkDown, keys(40), [](world::Game& g) { stepRequest(g, Pad::down); }, Holds::nothing,
     Focus::untouched, Focus::untouched},
    {Command::map, keys(77, 109, 211), [](world::Game& g) { g.windows.helpTopic(mapTopic); },
     Holds::timer, Focus::button1, Focus::untouched},
    {Command::foodBag, keys(70, 102, 202), [](world::Game& g) { belongings::openFoodBag(g); },
     Holds::encounters, Focus::button1, Focus::untouched},
    {Command::itemBag, keys(73, 105, 198), [](world::Game& g) { belongings::openItemBag(g); },
     Holds::encounters, Focus::button1, Focus::untouched},
    {Command::crests, keys(66, 98, 186), events::crestCommand, Holds::encounters, Focus::button1,
     Focus::untouched},
    {Command::examine, keys(83, 115, 196), [](world::Game& g) { events::examine(g, false); },
     Holds::encounters, Focus::button1, Focus::untouched},
    {Command::quit, keys(81, 113, 192), services::quitCommand, Holds::encounters, Focus::untouched,
     Focus::restored},
    {Command::help, keys(35), [](world::Game& g) { g.windows.helpContents(); }, Holds::timer,
     Focus::button1OnField, Focus::untouched},
    {Command::progress, keys(82, 114),
     [](world::Game& g) { services::openProgress(g, g.selectedSlot, maps::practicePlaces(g)); },
     Holds::encounters, Focus::button1, Focus::untouched},
};

const CommandRow& rowOf(Command command) {
  for (const CommandRow& row : commandRows)
    if (row.command == command) return row;
  throw std::logic_error("the field has no row for command " +
                         std::to_string(static_cast<int>(command)));
}

}  // namespace

void perform(world::Game& game, Command command, From from) {
  const CommandRow& row = rowOf(command);
  const Focus focus = from == From::button ? row.afterButton : row.afterKey;
  const std::string before = game.rpgw->focus();
  if (row.holds != Holds::nothing) game.fieldPaused = -1;
  if (row.holds == Holds::encounters) game.commandOpen = 1;
  row.run(game);
  switch (focus) {
    case Focus::untouched:
      break;
    case Focus::button1:
      game.rpgw->setFocus("button1");
      break;
    case Focus::button1OnField:
      if (game.rpgw->view.offers(Command::walkLeft)) game.rpgw->setFocus("button1");
      break;
    case Focus::restored:
      game.rpgw->setFocus(before);
      break;
  }
  if (row.holds == Holds::encounters) game.commandOpen = 0;
}

std::optional<Command> commandForKey(int keyCode) {
  for (const CommandRow& row : commandRows)
    if (std::find(row.keys.begin(), row.keys.end(), keyCode) != row.keys.end()) return row.command;
  return std::nullopt;
}

int keyOfCommand(Command command) {
  return rowOf(command).keys[0];
}

void fieldKey(world::Game& game, int keyCode) {
  // keyReleased stays 0 while a key is held, so its repeated key-downs do nothing. It is cleared
  // before the lookup, so a key without a command also uses up the press.
  if (game.keyReleased == 0) return;
  game.keyReleased = 0;
  if (auto command = commandForKey(keyCode); command && game.rpgw->view.offers(*command))
    perform(game, *command, From::key);
}

void fieldKeyUp(world::Game& game) {
  // The release of any key arms the next press, as no key code is compared.
  game.keyReleased = -1;
}

}  // namespace field
