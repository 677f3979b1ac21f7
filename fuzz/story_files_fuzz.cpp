// The story texts: the last master's lines and the ending's lines of the first village, each
// replaced by the input and read for a hero whose name the input gives too.
#include <cstdint>

#include "base/cp932.h"
#include "base/data_error.h"
#include "battle/story_files.h"
#include "support/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput in(data, size);
  const bool last = in.pick(2) == 0;
  base::Text name;
  try {
    name = base::decodeCp932(in.part(), "name");
  } catch (const base::DataError&) {
  }
  fuzzing::FileSwap swap(last ? "DATA1/lastmesg.txt" : "DATA1/MESSAGE.DAT", in.rest());
  // The readers only fill the lines they read; one game serves every input.
  static fuzzing::FuzzInput none(std::string_view{});
  static fuzzing::FuzzGame g(none);
  g.game.appDir = fuzzing::sharedInstall().appDir();
  g.game.dataDir = g.game.appDir + "DATA1/";
  g.game.heroName = name;
  g.game.endingLines = {};
  try {
    if (last) {
      (void)battle::readLastMessages(g.game);
    } else {
      battle::readEndingLines(g.game);
    }
  } catch (const base::DataError&) {
  }
  return 0;
}
