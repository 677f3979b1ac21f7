#include "base/data_error.h"
#include "battle/battle.h"
#include "battle/encounter_roll.h"
#include "battle/monster_file.h"
#include "battle/pracw.h"
#include "battle/review_draw.h"
#include "maps/map_file.h"
#include "world/game.h"

namespace battle {

void startBattle(world::Game& game) {
  const int k = encounterRoll(game);
  if (k == 0) return;
  const int m = game.map.mapMonsters[k];
  if (m < 1 || m > 34) {
    throw base::DataError(maps::shownMapFile(game.mapNo), maps::monsterSlotsLine,
                          "monster slot " + std::to_string(k) + " names monster \"" +
                              (m == 0 ? "" : std::to_string(m)) + "\", not one of 1..34");
  }
  const int set = drawProblem(game, m);
  loadMonsterFile(game, k);
  game.monsterSlot = static_cast<world::I2>(k);
  game.problemSet = static_cast<world::I2>(set);
  openFight(game);
}

void openFight(world::Game& game) {
  Pracw pracw(game);
  pracw.showBattleStatus();
  pracw.poseProblem();
  pracw.openBattleWindow();
}

}  // namespace battle
