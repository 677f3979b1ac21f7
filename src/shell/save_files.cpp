/*
 * Reads and writes a save slot as a pair of files, one for the hero and one for the chests.
 * saveGame and readSlotInto must list the same fields in the same order, since the values carry no
 * names. Reading goes into a scratch GameState and writing encodes both files before replacePair
 * touches the slot, so bad data is found before anything is replaced. The title screen's labels
 * use the same reader, so a slot that shows a hero's name has been read through once.
 */
#include "shell/save_files.h"

#include <memory>

#include "base/data_error.h"
#include "base/files.h"
#include "base/records.h"
#include "shell/slot_pairs.h"

namespace shell {

namespace {

std::string saveName(const Text& slot) {
  return "SAVE" + base::toUtf8(slot) + ".DAT";
}
std::string chestName(const Text& slot) {
  return "TAKARA" + base::toUtf8(slot) + ".DAT";
}

// The slot file in DATA1, keeping the letter case of the one already there.
std::filesystem::path slotPath(const Game& game, const std::string& name) {
  auto existing = base::findFile(game.dataDir, name);
  return existing ? *existing : std::filesystem::path(game.dataDir) / name;
}

// Turns the records into bytes. A value that cannot be encoded raises DataError, which becomes a
// SaveFailure carrying the file's display name and the problem.
std::string encoded(const base::RecordWriter& writer, const std::filesystem::path& path) {
  std::string shown = base::displayName(path);
  try {
    return writer.bytes(shown);
  } catch (const base::DataError& e) {
    throw SaveFailure(shown, "the save file cannot be written: " + e.problem(), false);
  }
}

// Fills the state field by field, so a DataError part-way leaves it half changed; callers
// therefore pass a scratch copy. The state's dataDir must already be set, because both files are
// opened from it.
void readSlotInto(GameState& state, int slot) {
  Text k = base::numText(slot);
  auto save = base::RecordReader::open(state.dataDir, saveName(k));
  Text name = save.readText();
  state.heroLevel = save.readI2();
  state.heroHp = save.readI2();
  state.heroExp = save.readI4();
  state.heroGold = save.readI4();
  state.passLevel = save.readI2();
  state.heroMode = save.readI2();
  state.mapNo = save.readText();
  state.heroX = save.readI4();
  state.heroY = save.readI4();
  state.lastTownMap = save.readText();
  for (int i = 1; i <= 8; ++i) state.foodBag[i] = save.readI2();
  for (int i = 1; i <= 8; ++i) state.itemBag[i] = save.readI2();
  for (int i = 1; i <= 3; ++i) state.crests[i] = save.readI2();

  auto chests = base::RecordReader::open(state.dataDir, chestName(k));
  int count = 0;
  while (!chests.atEnd()) {
    // The chest file stores no count, so entries are read until the end. Entries go to indexes 1
    // to 100, and a 101st raises an error before anything is stored for it.
    if (count == 100) {
      chests.readText();
      chests.fail("expected at most 100 chests");
    }
    ++count;
    state.chestKind[count] = chests.readI2();
    state.chestContent[count] = chests.readI2();
    state.chestLock[count] = chests.readI2();
  }
  state.chestCount = static_cast<I2>(count);

  // The name is read for slot 0 too, to get past it in the file, but the template must not replace
  // the name the player entered.
  if (slot != 0) state.heroName = name;
}

}  // namespace

const Text unreadableSlot = U"読めない記録";

Text readSlotLabel(Game& game, int slot) {
  try {
    auto file =
        base::RecordReader::open(game.dataDir, "save" + base::toUtf8(base::numText(slot)) + ".dat");
    Text name = file.readText();
    if (name.empty()) return U"未登録";
    // A readable name is not enough: the whole slot is read into a throwaway state, so damage
    // further on, or in the chest file, also gives the unreadable label.
    auto check = std::make_unique<GameState>();
    check->dataDir = game.dataDir;
    readSlotInto(*check, slot);
    return name;
  } catch (const base::DataError&) {
    return unreadableSlot;
  }
}

void readSlot(Game& game, int slot) {
  repairSlot(game.dataDir, slot);
  // Read into a copy, so that a file that breaks off half-way changes nothing.
  auto read = std::make_unique<GameState>(static_cast<const GameState&>(game));
  readSlotInto(*read, slot);
  // Assigns only the GameState part, leaving the services and the window alone. The copy began as
  // the current state, so fields the files do not hold keep their values.
  static_cast<GameState&>(game) = std::move(*read);
}

void saveGame(Game& game, const Text& slot) {
  base::RecordWriter save;
  save.text(game.heroName);
  save.number(game.heroLevel);
  save.number(game.heroHp);
  save.number(game.heroExp);
  save.number(game.heroGold);
  save.number(game.passLevel);
  save.number(game.heroMode);
  save.endRecord();
  save.text(game.mapNo);
  save.number(game.heroX);
  save.number(game.heroY);
  save.text(game.lastTownMap);
  save.endRecord();
  for (int i = 1; i <= 8; ++i) save.number(game.foodBag[i]);
  save.endRecord();
  for (int i = 1; i <= 8; ++i) save.number(game.itemBag[i]);
  save.endRecord();
  for (int i = 1; i <= 3; ++i) save.number(game.crests[i]);
  save.endRecord();

  base::RecordWriter chests;
  // Stops at 100 chests, the most that readSlotInto accepts.
  for (int i = 1; i <= game.chestCount && i <= 100; ++i) {
    chests.number(game.chestKind[i]);
    chests.number(game.chestContent[i]);
    chests.number(game.chestLock[i]);
    chests.endRecord();
  }

  auto heroPath = slotPath(game, saveName(slot));
  auto chestPath = slotPath(game, chestName(slot));
  // Both files are encoded before replacePair runs, so a failure in the chest data leaves the hero
  // file untouched as well.
  NewSlotFile hero{heroPath, encoded(save, heroPath)};
  NewSlotFile chestFile{chestPath, encoded(chests, chestPath)};
  replacePair(game.dataDir, slot, hero, chestFile);
}

}  // namespace shell
