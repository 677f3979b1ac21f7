/*
 * Gives the game a MainWindow as its rpgw, once the Game base is fully constructed.
 */
#include "shell/session.h"

#include "shell/main_window.h"

namespace shell {

Session::Session(base::Windows& windows, base::Clock& clock, base::Random& random,
                 sound::Mixer& mixer)
    : Game(windows, clock, random, mixer) {
  rpgw = std::make_unique<MainWindow>(*this);
}

}  // namespace shell
