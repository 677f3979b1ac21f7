// A map file of the input entered at the beginning of an adventure, with the hero on a square the
// input chooses, then played: steps, keys and the field's timer, and whatever they lead to.
#include <cstdint>

#include "base/data_error.h"
#include "services/save_files.h"
#include "shell/adventure.h"
#include "support/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput in(data, size);
  const int x = 1 + in.pick(20), y = 1 + in.pick(12), difficulty = 1 + in.pick(3);
  fuzzing::FileSwap swap("MAP1/MAP999.DAT", in.part());
  fuzzing::FuzzGame g(in);
  try {
    g.startUp();
    services::readSlot(g.game, 0);
    g.game.mapNo = 999;
    g.game.heroX = x;
    g.game.heroY = y;
    g.random.thrown = true;
    shell::beginAdventure(g.game, difficulty);
    g.windows.playMain();
  } catch (const base::DataError&) {
  } catch (const base::ProgramEnd&) {
  }
  return 0;
}
