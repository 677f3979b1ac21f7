// One of the master tables (FOOD, ITEM, LEVEL and the sprite positions) replaced by the input,
// then all of them read as the start-up reads them.
#include <array>
#include <cstdint>

#include "base/data_error.h"
#include "support/fuzz_game.h"
#include "world/master_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::array<const char*, 8> tables = {
      "DATA1/FOOD.DAT", "DATA1/ITEM.DAT", "DATA1/LEVEL.DAT", "GRA1/mapban.dat",
      "GRA1/mapxy.dat", "GRA1/ch1xy.dat", "GRA1/moncxy.dat", "GRA1/numxy.dat"};
  fuzzing::FuzzInput in(data, size);
  const char* table = tables[static_cast<std::size_t>(in.pick(int(tables.size())))];
  fuzzing::FileSwap swap(table, in.rest());
  // The tables replace what they held; one game serves every input.
  static fuzzing::FuzzInput none(std::string_view{});
  static fuzzing::FuzzGame g(none);
  g.game.appDir = fuzzing::sharedInstall().appDir();
  try {
    world::loadMasterTables(g.game);
  } catch (const base::DataError&) {
  }
  return 0;
}
