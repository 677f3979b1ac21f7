/*
 * Builds a Game around the caller's services and creates its main window last.
 */
#include "shell/game.h"

#include "shell/rpgw.h"

namespace shell {

Game::Game(base::Windows& windows, base::Clock& clock, base::Random& random, sound::Mixer& mixer)
    : windows(windows),
      clock(clock),
      random(random),
      sound(mixer),
      rpgw(std::make_unique<Rpgw>(*this)) {}

// Defined here because deleting the Rpgw needs its full type, which game.h only forward-declares.
Game::~Game() = default;

}  // namespace shell
