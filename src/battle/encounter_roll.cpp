#include "battle/encounter_roll.h"

#include "world/game.h"

namespace battle {

int encounterWeight(const world::TileCode& tileCode) {
  return tileCode.lastDigit;
}

int encounterRoll(world::Game& game) {
  if (game.gameCleared == 1 || game.commandOpen == 1 || game.map.monstersOn != 1) return 0;
  const int w = encounterWeight(game.map.tileCode[game.heroX][game.heroY]);
  // A heavier ground both brings monsters more often and favours the stronger slots.
  game.random.reseed();
  int s = 1 + static_cast<int>(w * game.random.next());
  game.random.reseed();
  const int b = static_cast<int>(7 * game.random.next());
  if (s + b <= 5) return 0;
  return s > 4 ? 4 : s;
}

}  // namespace battle
