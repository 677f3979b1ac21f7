// Encounters on a completed step: the slide, the hero's mark and the count toward a roll.
#pragma once

#include "world/game.h"

namespace field {

// Called by afterStep when the hero's square has changed by a step inside the map.
void checkEncounter(world::Game& game);

}  // namespace field
