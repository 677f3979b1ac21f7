#include "field/movement.h"

#include "base/data_error.h"
#include "battle/battle.h"
#include "events/events.h"
#include "field/encounter.h"
#include "maps/change_map.h"
#include "maps/drawing.h"
#include "maps/map_file.h"
#include "maps/music.h"
#include "maps/status_lines.h"
#include "maps/tiles.h"
#include "world/effects.h"
#include "world/master_tables.h"
#include "world/person_kinds.h"
#include "world/rpgw.h"

namespace field {

namespace {

void stepBack(world::Game& game) {
  game.heroX = game.prevX;
  game.heroY = game.prevY;
}

// Read anew at each test: a step back puts the hero on another square.
bool standsOn(const world::Game& game, maps::TileClass c) {
  return maps::tileIs(game.map.tileCode[game.heroX][game.heroY], c);
}

maps::TileClass classHere(const world::Game& game) {
  return maps::tileClass(game.map.tileCode[game.heroX][game.heroY]);
}

// Rough ground opens with its passLevel and shows the hero in its mode; leaving it he walks again.
void meetRoughGround(world::Game& game) {
  const maps::TileClass c = classHere(game);
  if (!maps::isRough(c)) {
    if (game.heroMode > 1) game.heroMode = 1;
  } else if (game.passLevel >= maps::neededPassLevel(c)) {
    game.heroMode = static_cast<world::I2>(maps::roughHeroMode(c));
  } else if (c != maps::TileClass::rough1) {
    stepBack(game);
  } else if (game.passLevel == 0) {
    // Turned back from the water the hero is on foot; a passLevel below 0 lets him onto it as he
    // is.
    game.heroMode = 1;
    stepBack(game);
  }
}

void takeWarp(world::Game& game, int w) {
  game.mapNo = game.map.warpMap[w];
  game.mapChangeDue = static_cast<world::I2>(w);
  game.arriveX = game.map.warpX[w];
  game.arriveY = game.map.warpY[w];
  world::playEffect(game, world::Effect::warp);
}

using world::PersonRole;

// What bumping into a person starts: one row for each role of the world's table of kinds.
struct PersonHandler {
  PersonRole role;
  PersonEvent event;
  void (*run)(world::Game& game, int n);
};

const PersonHandler personHandlers[] = {
    {PersonRole::innkeeper, PersonEvent::inn, [](world::Game& g, int) { events::visitInn(g); }},
    {PersonRole::storeClerk, PersonEvent::store,
     [](world::Game& g, int) { events::visitStore(g); }},
    {PersonRole::sign, PersonEvent::talk, events::talkTo},
    {PersonRole::lastMaster, PersonEvent::lastMaster,
     [](world::Game& g, int) { battle::fightLastMaster(g); }},
    {PersonRole::trader, PersonEvent::trader, events::visitTrader},
    {PersonRole::talker, PersonEvent::talk, events::talkTo},
};

// Once the game is cleared the signs keep their texts and everybody else says the ending lines.
constexpr PersonHandler afterClear{PersonRole::talker, PersonEvent::talkAfterClear,
                                   events::talkAfterClear};

const PersonHandler& handlerOf(const world::Game& game, int n) {
  const PersonRole role = world::personRole(game.map.personKind[n]);
  if (game.gameCleared == 1 && role != PersonRole::sign) return afterClear;
  for (const PersonHandler& handler : personHandlers)
    if (handler.role == role) return handler;
  return personHandlers[std::size(personHandlers) - 1];  // the talker's
}

void runPersonEvent(world::Game& game, int n) {
  const PersonHandler& handler = handlerOf(game, n);
  handler.run(game, n);
  if (handler.event == PersonEvent::lastMaster && game.lastMasterBeaten == 1) {
    game.gameCleared = 1;
    game.mapNo = 101;
    game.mapChangeDue = 101;
    game.arriveX = 19;
    game.arriveY = 6;
  }
}

}  // namespace

void stepRequest(world::Game& game, Pad pad) {
  game.prevX = game.heroX;
  game.prevY = game.heroY;
  switch (pad) {
    case Pad::left:
      game.heroX -= 1;
      game.heroFacing = 1;
      break;
    case Pad::right:
      game.heroX += 1;
      game.heroFacing = 2;
      break;
    case Pad::up:
      game.heroY -= 1;
      game.heroFacing = 3;
      break;
    case Pad::down:
      game.heroY += 1;
      game.heroFacing = 0;
      break;
  }
  afterStep(game);
}

world::I2 edgeCheck(world::Game& game) {
  world::I2 next;
  const char* edge;
  if (game.heroX < 1) {
    game.heroX = 20;
    next = game.map.neighbourLeft;
    edge = "left";
  } else if (game.heroX > 20) {
    game.heroX = 1;
    next = game.map.neighbourRight;
    edge = "right";
  } else if (game.heroY < 1) {
    game.heroY = 12;
    next = game.map.neighbourUp;
    edge = "upper";
  } else if (game.heroY > 12) {
    game.heroY = 1;
    next = game.map.neighbourDown;
    edge = "lower";
  } else {
    return -1;
  }
  // Without a neighbour the hero would land on the far side of the same map with a map number
  // that no save could load again; the map file has to give every edge it lets the hero reach.
  if (next < 1) {
    throw base::DataError("MAP1/" + maps::mapFileName(game.mapNo), 1,
                          std::string("the hero can walk off the ") + edge +
                              " edge, but its neighbour is " + std::to_string(next) + " (no map)");
  }
  game.mapNo = next;
  if (game.map.edgeExitX != 0) {
    game.heroX = game.map.edgeExitX;
    game.heroY = game.map.edgeExitY;
  }
  return next;
}

PersonEvent personEvent(const world::Game& game, int n) {
  return handlerOf(game, n).event;
}

// Enters the map the hero is bound for. A map that cannot be read is told with the map that
// leads to it and how, so that whoever edits the maps knows which one to mend.
void enterNextMap(world::Game& game, int from, const char* way) {
  try {
    maps::changeMap(game);
  } catch (const base::DataError& e) {
    throw base::DataError(
        e.file(), e.line(),
        e.problem() + " (the hero came from " + maps::mapFileName(from) + " by " + way + ")");
  }
}

void afterStep(world::Game& game) {
  const int from = game.mapNo;
  game.mapChangeDue = edgeCheck(game);
  if (game.mapChangeDue > 0) {
    enterNextMap(game, from, "its edge");
    game.mapChangeDue = 0;
    return;
  }

  if (int w = game.map.warpAt[game.heroX][game.heroY];
      w != 0 && standsOn(game, maps::TileClass::warpGround))
    takeWarp(game, w);

  if (standsOn(game, maps::TileClass::wall)) stepBack(game);

  if (int n = game.personAt[game.heroX][game.heroY]; n > 0) {
    stepBack(game);
    runPersonEvent(game, n);
  }

  meetRoughGround(game);

  if (standsOn(game, maps::TileClass::door)) events::doorCheck(game);

  if (game.heroX != game.prevX || game.heroY != game.prevY) {
    checkEncounter(game);
    playFootstep(game);
  }

  if (game.heroLevel < 50 && game.heroExp > game.levelExp[game.heroLevel + 1])
    events::levelUp(game);

  if (game.mapChangeDue > 0) {
    enterNextMap(game, from, "a warp or a door");
    game.mapChangeDue = 0;
  }
}

void playFootstep(world::Game& game) {
  using world::Effect;
  Effect effect;
  if (game.footstepPhase == 1) {
    effect = game.heroMode == 1 ? Effect::footstep : Effect::roughStep;
    game.footstepPhase = 2;
  } else if (game.footstepPhase == 2) {
    effect = game.heroMode == 1 ? Effect::footstep : Effect::roughStepAgain;
    game.footstepPhase = 1;
  } else {
    return;
  }
  world::playEffect(game, effect);
}

}  // namespace field
