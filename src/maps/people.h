// The walking people: one person steps one route point at each tick of the field timer.
#pragma once

#include "world/game.h"

namespace maps {

// Moves the person whose turn it is one route point on, sliding its picture over in four frames;
// the people take turns, so each steps every fourth tick. Nobody steps while fieldPaused is -1.
void stepPerson(world::Game& game);

}  // namespace maps
