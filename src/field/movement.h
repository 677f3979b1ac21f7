// The hero's steps and what they trigger: map edges, warps, walls, people, rough ground, doors,
// the completed step, and entering another map.
#pragma once

#include "world/game.h"

namespace field {

// The four arrow pads, button1 to button4.
enum class Pad { left = 1, right = 2, up = 3, down = 4 };

// A click on an arrow pad or an arrow key: the hero moves one square and afterStep follows.
void stepRequest(world::Game& game, Pad pad);

// Everything that follows a step request.
void afterStep(world::Game& game);

// When the hero's new square lies off the map: carries the hero onto the neighbouring map's
// square, sets mapNo and answers the neighbour's number; -1 while the hero is still on the map.
world::I2 edgeCheck(world::Game& game);

// The footstep of a completed step: 18 on ordinary ground, 9 and 11 in turn on rough ground.
void playFootstep(world::Game& game);

// What bumping into a person starts, chosen by the person's kind and gameCleared.
enum class PersonEvent { trader, store, inn, lastMaster, talk, talkAfterClear };
PersonEvent personEvent(const world::Game& game, int n);

}  // namespace field
