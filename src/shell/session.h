// The game as the program runs it: the world's game given its main window, whose events reach
// the title screen, the field, the bags and the events.
#pragma once

#include "world/game.h"

namespace shell {

class Session : public world::Game {
 public:
  Session(base::Windows& windows, base::Clock& clock, base::Random& random, sound::Mixer& mixer);
};

}  // namespace shell
