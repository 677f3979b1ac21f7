// The defeat notice deadw as data: its own properties, its controls and its place.
#pragma once

#include "base/control_table.h"

namespace world {
class Game;
}

namespace battle {

// The hero's portrait, the line saying who has run out of strength, and the Push button.
void layOutDeadw(base::Form& deadw, world::Game& game);

// The notice in the middle of the battle window.
base::Place deadwPlace(const base::Form& pracw, const base::Form& deadw);

}  // namespace battle
