#include "field/keys_timer.h"

#include <algorithm>
#include <array>

#include "belongings/bags.h"
#include "events/events.h"
#include "field/movement.h"
#include "maps/drawing.h"
#include "maps/people.h"
#include "services/quitting.h"
#include "world/rpgw.h"

namespace field {

namespace {

constexpr int mapTopic = 1002;

bool enabled(world::Game& game, const char* control) {
  return (*game.rpgw)[control].enabled;
}
bool visible(world::Game& game, const char* control) {
  return (*game.rpgw)[control].visible;
}

// A field command run from its key: no encounter starts while it runs.
template <typename Command>
void runCommand(world::Game& game, Command command) {
  game.commandOpen = 1;
  game.fieldPaused = -1;
  command();
  game.commandOpen = 0;
}

struct KeyRow {
  std::array<int, 3> codes;  // -1: no code
  bool (*guard)(world::Game&);
  void (*action)(world::Game&);
};

// The first row whose code matches and whose guard holds acts. The letter rows list the letter,
// its lower-case character code and the half-width kana its key carries; the numeric keypad and
// the function keys share the rows. The rows of the crests (B), food (F), belongings (I) and
// examining (S) join this table with their commands.
const KeyRow keyTable[] = {
    {{37, -1, -1},
     [](world::Game& g) { return enabled(g, "button1"); },
     [](world::Game& g) { stepRequest(g, Pad::left); }},
    {{39, -1, -1},
     [](world::Game& g) { return enabled(g, "button2"); },
     [](world::Game& g) { stepRequest(g, Pad::right); }},
    {{38, -1, -1},
     [](world::Game& g) { return enabled(g, "button3"); },
     [](world::Game& g) { stepRequest(g, Pad::up); }},
    {{40, -1, -1},
     [](world::Game& g) { return enabled(g, "button4"); },
     [](world::Game& g) { stepRequest(g, Pad::down); }},
    {{35, -1, -1},
     [](world::Game& g) { return visible(g, "Command7"); },
     [](world::Game& g) {
       g.fieldPaused = -1;
       g.windows.helpContents();
     }},
    {{77, 109, 211},
     [](world::Game& g) { return visible(g, "Command1"); },
     [](world::Game& g) {
       g.fieldPaused = -1;
       g.windows.helpTopic(mapTopic);
     }},
    {{81, 113, 192},
     [](world::Game& g) { return visible(g, "Command6"); },
     [](world::Game& g) {
       // The button's operation gives the focus to button1; a shortcut leaves it where it was.
       std::string focus = g.rpgw->focus();
       runCommand(g, [&] { services::quitCommand(g); });
       g.rpgw->setFocus(focus);
     }},
    {{66, 98, 186},
     [](world::Game& g) { return visible(g, "Command4"); },
     [](world::Game& g) { runCommand(g, [&] { events::crestCommand(g); }); }},
    {{70, 102, 202},
     [](world::Game& g) { return visible(g, "Command2"); },
     [](world::Game& g) { runCommand(g, [&] { belongings::openFoodBag(g); }); }},
    {{73, 105, 198},
     [](world::Game& g) { return visible(g, "Command3"); },
     [](world::Game& g) { runCommand(g, [&] { belongings::openItemBag(g); }); }},
    {{83, 115, 196},
     [](world::Game& g) { return visible(g, "Command5"); },
     [](world::Game& g) { runCommand(g, [&] { events::examine(g, false); }); }},
};

}  // namespace

void fieldKey(world::Game& game, int keyCode) {
  if (game.keyReleased == 0) return;
  game.keyReleased = 0;
  for (const KeyRow& row : keyTable) {
    bool matches = std::find(row.codes.begin(), row.codes.end(), keyCode) != row.codes.end();
    if (matches && row.guard(game)) {
      row.action(game);
      return;
    }
  }
}

void fieldKeyUp(world::Game& game) {
  game.keyReleased = -1;
}

void fieldTimer(world::Game& game) {
  if (game.windows.isActive(*game.rpgw)) {
    game.fieldPaused = 0;
    // Another window covered the map; the kept image holds only the bare ground.
    if (game.wasInactive) maps::drawField(game);
    game.wasInactive = false;
  } else {
    game.fieldPaused = -1;
    game.wasInactive = true;
  }
  maps::animateHero(game);
  maps::animatePeople(game);
  maps::stepPerson(game);
}

void mapButton(world::Game& game) {
  game.fieldPaused = -1;
  game.windows.helpTopic(mapTopic);
  game.rpgw->setFocus("button1");
}

}  // namespace field
