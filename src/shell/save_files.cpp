#include "shell/save_files.h"

#include "base/data_error.h"
#include "base/files.h"
#include "base/records.h"

namespace shell {

namespace {

std::string saveName(const Text& slot) {
  return "SAVE" + base::toUtf8(slot) + ".DAT";
}
std::string chestName(const Text& slot) {
  return "TAKARA" + base::toUtf8(slot) + ".DAT";
}

// Replaces a slot file, keeping the letter case of the one already there.
void replaceSlotFile(Game& game, const std::string& name, const base::RecordWriter& writer) {
  auto existing = base::findFile(game.dataDir, name);
  std::filesystem::path path = existing ? *existing : std::filesystem::path(game.dataDir) / name;
  std::string shown = base::displayName(path);
  if (!base::writeFileAtomically(path, writer.bytes(shown))) {
    throw base::DataError(shown, 0, "the save file cannot be written");
  }
}

}  // namespace

Text readSlotLabel(Game& game, int slot) {
  auto file =
      base::RecordReader::open(game.dataDir, "save" + base::toUtf8(base::numText(slot)) + ".dat");
  Text name = file.readText();
  return name.empty() ? U"未登録" : name;
}

void readSlot(Game& game, int slot) {
  Text k = base::numText(slot);
  auto save = base::RecordReader::open(game.dataDir, saveName(k));
  Text name = save.readText();
  game.heroLevel = save.readI2();
  game.heroHp = save.readI2();
  game.heroExp = save.readI4();
  game.heroGold = save.readI4();
  game.passLevel = save.readI2();
  game.heroMode = save.readI2();
  game.mapNo = save.readText();
  game.heroX = save.readI4();
  game.heroY = save.readI4();
  game.lastTownMap = save.readText();
  for (int i = 1; i <= 8; ++i) game.foodBag[i] = save.readI2();
  for (int i = 1; i <= 8; ++i) game.itemBag[i] = save.readI2();
  for (int i = 1; i <= 3; ++i) game.crests[i] = save.readI2();

  auto chests = base::RecordReader::open(game.dataDir, chestName(k));
  int count = 0;
  while (!chests.atEnd()) {
    if (count == 100) {
      chests.readText();
      chests.fail("expected at most 100 chests");
    }
    ++count;
    game.chestKind[count] = chests.readI2();
    game.chestContent[count] = chests.readI2();
    game.chestLock[count] = chests.readI2();
  }
  game.chestCount = static_cast<I2>(count);

  if (slot != 0) game.heroName = name;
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
  replaceSlotFile(game, saveName(slot), save);

  base::RecordWriter chests;
  for (int i = 1; i <= game.chestCount && i <= 100; ++i) {
    chests.number(game.chestKind[i]);
    chests.number(game.chestContent[i]);
    chests.number(game.chestLock[i]);
    chests.endRecord();
  }
  replaceSlotFile(game, chestName(slot), chests);
}

}  // namespace shell
