/*
 * Binds a new game to services that must outlive it.
 */
#include "world/game.h"

namespace world {

Game::Game(base::Windows& windows, base::Clock& clock, base::Random& random, sound::Mixer& mixer)
    : windows(windows), clock(clock), random(random), sound(mixer) {}

Game::~Game() = default;

}  // namespace world
