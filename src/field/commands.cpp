#include "field/commands.h"

#include <algorithm>
#include <array>

#include "belongings/bags.h"
#include "events/events.h"
#include "field/movement.h"
#include "services/quitting.h"
#include "services/seisekiw.h"

namespace field {

namespace {

using world::Command;

constexpr int mapTopic = 1002;

struct KeyRow {
  std::array<int, 3> codes;  // -1: no code
  Command command;
};

const KeyRow keyTable[] = {
    {{37, -1, -1}, Command::walkLeft},  {{39, -1, -1}, Command::walkRight},
    {{38, -1, -1}, Command::walkUp},    {{40, -1, -1}, Command::walkDown},
    {{35, -1, -1}, Command::help},      {{77, 109, 211}, Command::map},
    {{81, 113, 192}, Command::quit},    {{66, 98, 186}, Command::crests},
    {{70, 102, 202}, Command::foodBag}, {{73, 105, 198}, Command::itemBag},
    {{83, 115, 196}, Command::examine}, {{82, 114, -1}, Command::progress},
};

Pad padOf(Command c) {
  switch (c) {
    case Command::walkLeft:
      return Pad::left;
    case Command::walkRight:
      return Pad::right;
    case Command::walkUp:
      return Pad::up;
    default:
      return Pad::down;
  }
}

// A command run from its key: no encounter starts while it runs.
template <typename Run>
void runFromKey(world::Game& game, Run run) {
  game.commandOpen = 1;
  game.fieldPaused = -1;
  run();
  game.commandOpen = 0;
}

void performFromButton(world::Game& game, Command command) {
  switch (command) {
    case Command::map:
      game.fieldPaused = -1;
      game.windows.helpTopic(mapTopic);
      game.rpgw->setFocus("button1");
      break;
    case Command::foodBag:
      belongings::foodCommand(game);
      break;
    case Command::itemBag:
      belongings::itemsCommand(game);
      break;
    case Command::crests:
      events::crestCommand(game);
      game.rpgw->setFocus("button1");
      break;
    case Command::examine:
      events::examine(game, true);
      break;
    case Command::quit:
      services::quitCommand(game);
      break;
    case Command::help:
      services::helpButton(game);
      break;
    case Command::progress:
      game.fieldPaused = -1;
      game.commandOpen = 1;
      services::openProgress(game, game.selectedSlot);
      game.rpgw->setFocus("button1");
      game.commandOpen = 0;
      break;
    default:
      stepRequest(game, padOf(command));
      break;
  }
}

void performFromKey(world::Game& game, Command command) {
  switch (command) {
    case Command::help:
      game.fieldPaused = -1;
      game.windows.helpContents();
      break;
    case Command::map:
      game.fieldPaused = -1;
      game.windows.helpTopic(mapTopic);
      break;
    case Command::quit: {
      // The 終了 command gives the focus to button1; its key leaves it where it was.
      const std::string focus = game.rpgw->focus();
      runFromKey(game, [&] { services::quitCommand(game); });
      game.rpgw->setFocus(focus);
      break;
    }
    case Command::crests:
      runFromKey(game, [&] { events::crestCommand(game); });
      break;
    case Command::foodBag:
      runFromKey(game, [&] { belongings::openFoodBag(game); });
      break;
    case Command::itemBag:
      runFromKey(game, [&] { belongings::openItemBag(game); });
      break;
    case Command::examine:
      runFromKey(game, [&] { events::examine(game, false); });
      break;
    case Command::progress:
      runFromKey(game, [&] { services::openProgress(game, game.selectedSlot); });
      break;
    default:
      stepRequest(game, padOf(command));
      break;
  }
}

}  // namespace

void perform(world::Game& game, Command command, From from) {
  if (from == From::button) {
    performFromButton(game, command);
  } else {
    performFromKey(game, command);
  }
}

std::optional<Command> commandForKey(int keyCode) {
  for (const KeyRow& row : keyTable)
    if (std::find(row.codes.begin(), row.codes.end(), keyCode) != row.codes.end())
      return row.command;
  return std::nullopt;
}

void fieldKey(world::Game& game, int keyCode) {
  if (game.keyReleased == 0) return;
  game.keyReleased = 0;
  if (auto command = commandForKey(keyCode); command && game.rpgw->view.offers(*command))
    perform(game, *command, From::key);
}

void fieldKeyUp(world::Game& game) {
  game.keyReleased = -1;
}

}  // namespace field
