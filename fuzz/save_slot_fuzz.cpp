// A save slot of the input (SAVE and TAKARA, joined by a NUL) continued as the player would: the
// bags opened, a night at the inn, the level check, the map's chests examined. Then saved, read
// again and saved again: the game must read what it wrote, and write it the same way twice.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/data_error.h"
#include "belongings/bags.h"
#include "events/events.h"
#include "services/save_files.h"
#include "shell/adventure.h"
#include "support/fuzz_game.h"

namespace {

std::string slotBytes() {
  return fuzzing::sharedInstall().read("DATA1/SAVE1.DAT") + '\0' +
         fuzzing::sharedInstall().read("DATA1/TAKARA1.DAT");
}

// Puts the hero on the n-th chest of the map, when it has any.
void walkToChest(world::Game& game, int n) {
  int found = 0;
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 12; ++y)
      if (game.map.chestAt[x][y] > 0) ++found;
  if (found == 0) return;
  n %= found;
  for (int x = 1; x <= 20; ++x)
    for (int y = 1; y <= 12; ++y)
      if (game.map.chestAt[x][y] > 0 && n-- == 0) {
        game.heroX = x;
        game.heroY = y;
      }
}

[[noreturn]] void finding(const char* what, const std::string& detail) {
  std::fprintf(stderr, "finding: %s\n%s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput in(data, size);
  fuzzing::FileSwap save("DATA1/SAVE1.DAT", in.part());
  fuzzing::FileSwap takara("DATA1/TAKARA1.DAT", in.part());
  const int difficulty = 1 + in.pick(3);
  fuzzing::FuzzGame g(in);
  try {
    g.startUp();
    services::readSlot(g.game, 1);
    shell::beginAdventure(g.game, difficulty);
    g.random.thrown = true;
    for (int scene = 0; scene < 12 && !in.empty(); ++scene) {
      switch (in.pick(6)) {
        case 0:
          belongings::foodCommand(g.game);
          break;
        case 1:
          belongings::itemsCommand(g.game);
          break;
        case 2:
          events::visitInn(g.game);
          break;
        case 3:
          events::levelUp(g.game);
          break;
        case 4:
          walkToChest(g.game, in.byte());
          events::examine(g.game, true);
          break;
        default:
          g.windows.playOnce(*g.game.rpgw);
          break;
      }
    }
  } catch (const base::DataError&) {
    return 0;
  } catch (const base::ProgramEnd&) {
    return 0;
  }
  try {
    services::saveGame(g.game, U"1");
  } catch (const base::DataError& e) {
    finding("the slot could not be saved", e.what());
  }
  const std::string written = slotBytes();
  try {
    services::readSlot(g.game, 1);
  } catch (const base::DataError& e) {
    finding("the game cannot read the slot it has just written", e.what());
  }
  services::saveGame(g.game, U"1");
  if (slotBytes() != written) finding("the slot changed from one save to the next", written);
  return 0;
}
