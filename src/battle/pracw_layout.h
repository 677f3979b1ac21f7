// The battle window pracw as data: its own properties, its controls in their order, and the
// places the battle moves windows to.
#pragma once

#include "base/control_table.h"

namespace world {
class Game;
}

namespace battle {

// The formula boxes, the keypad, the monster, the problem, the clock, the commands and the hero's
// status; the glyph strip, the hero's portrait and the monster sheet come from the game's pictures.
void layOutPracw(base::Form& pracw, world::Game& game);

// The battle window against the main window: the same top edge, the same right edge.
base::Place pracwPlace(const base::Form& main, const base::Form& pracw);
// The OK notice clickw, near the battle window's lower right corner.
base::Place clickwPlace(const base::Form& pracw, const base::Form& clickw);

}  // namespace battle
