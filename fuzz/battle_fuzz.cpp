// Battles against the shipped monsters, fought the way the input plays them: commands, answers
// typed on the keypad, food eaten, time running out, flight; now and then the last master.
#include <cstdint>

#include "base/data_error.h"
#include "base/text.h"
#include "battle/battle.h"
#include "services/save_files.h"
#include "shell/adventure.h"
#include "support/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput in(data, size);
  const int difficulty = 1 + in.pick(3);
  fuzzing::FuzzGame g(in);
  try {
    g.startUp();
    services::readSlot(g.game, 0);
    g.game.heroName = U"たろう";
    shell::beginAdventure(g.game, difficulty);
    g.random.thrown = true;
    for (int fight = 0; fight < 8 && !in.empty(); ++fight) {
      g.game.heroHp = static_cast<world::I2>(1 + in.byte());
      g.game.heroGold = in.byte() * 3;
      if (in.pick(16) == 0) {
        battle::fightLastMaster(g.game);
        continue;
      }
      const int slot = 1 + in.pick(4);
      g.game.map.mapMonsters[static_cast<std::size_t>(slot)] =
          static_cast<world::I2>(1 + in.pick(34));
      battle::loadMonsterFile(g.game, slot);
      g.game.monsterSlot = static_cast<world::I2>(slot);
      g.game.problemSet = static_cast<world::I2>(1 + in.pick(10));
      battle::openFight(g.game);
    }
  } catch (const base::DataError&) {
  } catch (const base::ProgramEnd&) {
  }
  return 0;
}
