#include "field/field_timer.h"

#include "maps/drawing.h"
#include "maps/people.h"

namespace field {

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

}  // namespace field
