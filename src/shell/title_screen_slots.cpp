#include "shell/title_screen_slots.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "maps/map_file.h"
#include "services/save_files.h"

namespace shell {

namespace {

base::Text fullWidthDigits(int n) {
  base::Text out;
  for (char32_t c : base::numText(n)) out += c >= U'0' && c <= U'9' ? c - U'0' + U'０' : c;
  return out;
}

bool startsWith(const std::string& s, const char* start) {
  return s.rfind(start, 0) == 0;
}

bool holds(const std::string& s, const char* part) {
  return s.find(part) != std::string::npos;
}

}  // namespace

base::Text reasonInWords(const base::DataError& error) {
  const std::string& p = error.problem();
  const std::string file = std::filesystem::path(error.file()).filename().string();
  if (startsWith(base::lowerAscii(file), "saving"))
    return U"前の記録がとちゅうで止まったままで、その続きができません。";
  if (p == "the file is missing") return U"ファイルがありません。";
  if (startsWith(p, "the file is a folder")) return U"ファイルのはずの所にフォルダーがあります。";
  if (startsWith(p, "the file is not a plain file")) return U"ふつうのファイルではありません。";
  if (holds(p, "larger than any file")) return U"ファイルが大きすぎます。";
  if (startsWith(p, "the file cannot be read")) return U"ファイルが開けません。";
  if (startsWith(p, "expected CP932")) return U"読めない文字があります。";
  if (startsWith(p, "expected another field, found the end"))
    return U"記録がとちゅうで切れています。";
  if (startsWith(p, "expected the end of the file"))
    return U"記録のあとに、よけいなものがあります。";
  if (startsWith(p, "expected the map the hero stands on"))
    return U"主人公のいる地図がありません。";
  if (startsWith(p, "expected the town the hero returns to"))
    return U"主人公のもどる町の地図がありません。";
  if (startsWith(p, "expected a whole number")) return U"数のはずの所が数ではありません。";
  if (startsWith(p, "expected a hero name")) return U"主人公の名前が正しくありません。";
  if (startsWith(p, "expected") && holds(p, " from ") && holds(p, " to "))
    return U"数が、ありうるはんいの外にあります。";
  return U"書き方がきまりに合いません。";
}

namespace {

// A map number of a slot must name a map: a slot that does not would start, and end the game as
// soon as the hero stood on it.
void checkMap(const world::Game& game, int slot, world::I2 map, const char* what) {
  if (base::findFile(game.mapDir, maps::mapFileName(map))) return;
  auto save =
      std::filesystem::path(services::slotFolder(game)) / ("SAVE" + std::to_string(slot) + ".DAT");
  if (auto found = base::findFile(services::slotFolder(game), save.filename().string()))
    save = *found;
  throw base::DataError(
      base::displayName(save), 2,
      std::string("expected ") + what + ", found " + std::to_string(map) + ", which names no map");
}

}  // namespace

std::optional<base::DataError> titleSlotProblem(world::Game& game, int slot) {
  if (auto problem = services::slotProblem(game, slot)) return problem;
  auto hero = services::readSlotHero(game, slot);
  if (!hero) return std::nullopt;
  try {
    checkMap(game, slot, hero->mapNo, "the map the hero stands on");
    checkMap(game, slot, hero->lastTownMap, "the town the hero returns to");
  } catch (const base::DataError& e) {
    return e;
  }
  return std::nullopt;
}

base::Text slotRow(world::Game& game, int slot) {
  const base::Text& name = game.slotNames[slot];
  if (name == services::unreadableSlot) return name;
  auto saved = services::readSlotHero(game, slot);
  if (!saved) return name;
  // The blank that evens out a name's length is no part of it.
  base::Text hero = name;
  while (!hero.empty() && hero.back() == U' ') hero.pop_back();
  base::Text row = hero + U" Lv" + base::numText(saved->level);
  try {
    base::Text title = maps::loadMap(game.mapDir, saved->mapNo).mapTitle;
    base::Text shown;
    for (char32_t c : title) shown += c == U'*' ? hero : base::Text(1, c);
    row += U" " + shown;
  } catch (const base::DataError&) {
    // A map that cannot be read will say so when the adventure goes on; the row keeps the rest.
  }
  return row;
}

std::vector<base::Text> unreadableSlotPages(int slot, const base::DataError& error) {
  base::Text where = base::fromUtf8(error.file());
  if (error.line() > 0) where += U" の " + base::numText(error.line()) + U" 行目";
  return {U"冒険の書" + fullWidthDigits(slot) + U"は読めません", reasonInWords(error),
          where + U"。", U"ほかの冒険の書をえらんでください。"};
}

bool saveFolderWritable(const world::Game& game) {
  // Asked as this process would write, with its effective rights.
  return ::faccessat(AT_FDCWD, services::slotFolder(game).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

base::Text saveFolderNote(const world::Game& game) {
  const base::Text folder = base::fromUtf8(services::slotFolder(game));
  if (!saveFolderWritable(game))
    return U"冒険の書をしまうフォルダー " + folder + U" に書きこめません。記録はできません。";
  switch (game.saveFolderChoice) {
    case world::SaveFolderChoice::named:
      return U"冒険の書は " + folder + U" にしまいます。";
    case world::SaveFolderChoice::buildFolderReadOnly:
      return U"DATA1 に書きこめないので、冒険の書は " + folder + U" にしまいます。";
    case world::SaveFolderChoice::usual:
      break;
  }
  return base::Text();
}

std::vector<base::Text> unwritableSaveFolderPages(const world::Game& game) {
  return {U"冒険の書をしまうフォルダー " + base::fromUtf8(services::slotFolder(game)) +
              U" に書きこめません。",
          U"このまま遊ぶと、冒険を記録できません。",
          U"記録したいときは、フォルダーに書きこめるようにしてから始めなおしてください。"};
}

}  // namespace shell
