/*
 * Completes a step that changed the hero's square: slides him, moves his mark and counts toward
 * the next battle.
 */
#include "field/encounter.h"

#include "battle/battle.h"
#include "maps/drawing.h"

namespace field {

void checkEncounter(world::Game& game) {
  if (game.heroX == game.prevX && game.heroY == game.prevY) return;
  maps::stepSlide(game);
  game.heroAt[game.prevX][game.prevY] = 0;
  game.heroAt[game.heroX][game.heroY] = 1;
  ++game.stepCount;
  // With encounterSteps at 5, the sixth counted step starts the battle.
  if (game.stepCount > game.encounterSteps) {
    game.stepCount = 0;
    battle::startBattle(game);
  }
}

}  // namespace field
