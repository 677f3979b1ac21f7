// The beginning of an adventure: the title screen becomes the field.
#pragma once

#include "world/game.h"

namespace shell {

// Called once, after the slot has been read. difficulty: 1 初級, 2 中級, 3 上級.
void beginAdventure(world::Game& game, int difficulty);

}  // namespace shell
