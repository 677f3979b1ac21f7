#include "shell/adventure.h"

namespace shell {

void beginAdventure(Game& game, int difficulty) {
  // The monsters come from MON11, MON12 or MON13 by difficulty.
  if (!game.monDir.empty() && game.monDir.back() == '/') game.monDir.pop_back();
  game.monDir += std::to_string(difficulty) + "/";
  game.goldAtSave = game.heroGold;
}

}  // namespace shell
