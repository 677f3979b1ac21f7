/*
 * Reads the two story files from the data directory, one into a returned list and the other
 * straight into the game's endingLines, refusing files of the wrong length.
 */
#include "battle/story_files.h"

#include "base/records.h"
#include "world/hero_name.h"

namespace battle {

namespace {

constexpr const char* lastMessageFile = "lastmesg.txt";
constexpr const char* endingFile = "MESSAGE.DAT";

}  // namespace

std::vector<base::Text> readLastMessages(const world::Game& game) {
  auto file = base::RecordReader::open(game.dataDir, lastMessageFile);
  std::vector<base::Text> lines;
  while (!file.atEnd()) {
    if (lines.size() == 14) file.fail("the last master's story holds at most 14 lines");
    lines.push_back(withHeroName(game, file.readText()));
  }
  if (lines.size() < 9) {
    file.fail("the last master's story needs at least 9 lines, found " +
              std::to_string(lines.size()));
  }
  return lines;
}

void readEndingLines(world::Game& game) {
  auto file = base::RecordReader::open(game.dataDir, endingFile);
  int row = 0;
  while (!file.atEnd()) {
    if (++row > 4) file.fail("the ending holds at most 4 rows, one for each person of the village");
    game.endingLines[1][row] = file.readText();
    game.endingLines[2][row] = file.readText();
  }
}

}  // namespace battle
