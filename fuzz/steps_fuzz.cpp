// The shipped world walked by the input: a map and a square to start on, then steps on the arrow
// pads, keys, the field's one-second timer and the player's clicks, with the dice the input
// throws deciding the encounters.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "base/data_error.h"
#include "base/text.h"
#include "field/commands.h"
#include "field/field_timer.h"
#include "field/movement.h"
#include "services/save_files.h"
#include "shell/adventure.h"
#include "support/fuzz_game.h"

namespace {

// The numbers of the shipped maps, in the order of their names.
std::vector<std::string> shippedMaps() {
  std::vector<std::string> out;
  for (const auto& e :
       std::filesystem::directory_iterator(fuzzing::sharedInstall().dir() / "MAP1")) {
    std::string name = e.path().filename().string();
    if (name.size() > 7 && name.rfind("MAP", 0) == 0)
      out.push_back(name.substr(3, name.size() - 7));
  }
  std::sort(out.begin(), out.end());
  return out;
}

constexpr int fieldKeys[] = {37, 38, 39, 40, 13, 27, 32, 112, 'F', 'I', 'S', 'X'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> maps = shippedMaps();
  fuzzing::FuzzInput in(data, size);
  const std::string map = maps[static_cast<std::size_t>(in.pick(int(maps.size())))];
  const int x = 1 + in.pick(20), y = 1 + in.pick(12), difficulty = 1 + in.pick(3);
  fuzzing::FuzzGame g(in);
  try {
    g.startUp();
    services::readSlot(g.game, 0);
    g.game.mapNo = static_cast<world::I2>(std::stoi(map));
    g.game.heroX = x;
    g.game.heroY = y;
    g.random.thrown = true;
    shell::beginAdventure(g.game, difficulty);
    while (!in.empty()) {
      g.windows.actionsLeft -= 1;
      if (g.windows.actionsLeft < 0) break;
      switch (in.pick(4)) {
        case 0:
          field::stepRequest(g.game, static_cast<field::Pad>(1 + in.pick(4)));
          break;
        case 1:
          field::fieldTimer(g.game);
          break;
        case 2:
          field::fieldKey(g.game, fieldKeys[in.pick(int(std::size(fieldKeys)))]);
          field::fieldKeyUp(g.game);
          break;
        default:
          g.windows.playOnce(*g.game.rpgw);
          break;
      }
    }
  } catch (const base::DataError&) {
  } catch (const base::ProgramEnd&) {
  }
  return 0;
}
