#include "shell/session.h"

#include "shell/rpgw_events.h"

namespace shell {

Session::Session(base::Windows& windows, base::Clock& clock, base::Random& random,
                 sound::Mixer& mixer)
    : Game(windows, clock, random, mixer) {
  rpgw = std::make_unique<RpgwEvents>(*this);
}

}  // namespace shell
