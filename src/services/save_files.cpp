#include "services/save_files.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/data_error.h"
#include "base/files.h"
#include "base/records.h"
#include "services/review_file.h"
#include "services/slot_pairs.h"
#include "world/item_numbers.h"

namespace services {

namespace {

std::string saveName(const base::Text& slot) {
  return "SAVE" + base::toUtf8(slot) + ".DAT";
}
std::string chestName(const base::Text& slot) {
  return "TAKARA" + base::toUtf8(slot) + ".DAT";
}

// The slot file in the save folder, keeping the letter case of the one already there.
std::filesystem::path slotPath(const world::Game& game, const std::string& name) {
  auto existing = base::findFile(slotFolder(game), name);
  return existing ? *existing : std::filesystem::path(slotFolder(game)) / name;
}

std::string encoded(const base::RecordWriter& writer, const std::filesystem::path& path) {
  std::string shown = base::displayName(path);
  try {
    return writer.bytes(shown);
  } catch (const base::DataError& e) {
    throw SaveFailure(shown, "the save file cannot be written: " + e.problem(), false);
  }
}

// The review goes in place before the pair: a save cut off between them leaves a review a
// battle or two ahead of the hero, which costs nothing; one that cannot be written leaves the
// whole old slot. An adventure without review keeps no file, and one left by an earlier
// adventure of the slot goes.
void saveReview(const world::Game& game, const base::Text& slot) {
  const auto path = slotPath(game, reviewFileName(std::stoi(base::toUtf8(slot))));
  if (!game.review.on) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return;
  }
  const std::string shown = base::displayName(path);
  std::string bytes;
  try {
    bytes = reviewBytes(game.review, shown);
  } catch (const base::DataError& e) {
    throw SaveFailure(shown, "the review file cannot be written: " + e.problem(), false);
  }
  base::StagedFile file(path, bytes);
  if (file.failed() || !file.commit()) throw SaveFailure(shown, file.problem(), false);
}

// The number of a food or an item in a bag or a chest: an index into the master tables.
constexpr world::I2 lastTableRow = 31;
constexpr world::I2 highestLevel = 50;
constexpr std::size_t longestName = 8;
enum ChestKind : world::I2 { goldChest = 1, itemChest = 2, foodChest = 3 };

// A map number is written as a text of digits, the number of a MAP<n>.DAT.
world::I2 readMapNumber(base::RecordReader& save) {
  const base::Text n = save.readStorableText(SIZE_MAX, "a map number");
  const bool digits =
      !n.empty() && n.size() <= 5 &&
      std::all_of(n.begin(), n.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
  const double v = base::numericValue(n);
  if (!digits || v < 1 || v > INT16_MAX)
    save.fail("expected a map number from 1 to " + std::to_string(INT16_MAX) + ", found \"" +
              base::toUtf8(n) + "\"");
  return static_cast<world::I2>(v);
}

// Every field is checked as it is read, so that a slot edited by hand is told as a data error on
// its own line and never reaches a table it would read past.
void readHero(world::GameState& state, base::RecordReader& save, base::Text& name,
              bool isTemplate) {
  // The template's name is never used: a new adventure keeps the name typed for it.
  name = isTemplate ? save.readText() : save.readStorableText(longestName, "a hero name");
  state.heroLevel = save.readI2In(1, highestLevel, "a level");
  state.heroHp = save.readI2In(0, INT16_MAX, "hit points");
  state.heroExp = save.readI4In(0, INT32_MAX, "experience");
  state.heroGold = save.readI4In(0, INT32_MAX, "gold");
  state.passLevel = save.readI2In(0, 3, "a crossing level");
  state.heroMode = save.readI2In(1, 4, "a ground mode");
  state.mapNo = readMapNumber(save);
  state.heroX = save.readI4In(1, 20, "the hero's column");
  state.heroY = save.readI4In(1, 12, "the hero's row");
  state.lastTownMap = readMapNumber(save);
  for (int i = 1; i <= 8; ++i) state.foodBag[i] = save.readI2In(0, lastTableRow, "a food number");
  for (int i = 1; i <= 8; ++i) state.itemBag[i] = save.readI2In(0, lastTableRow, "an item number");
  for (int i = 1; i <= world::crestCount; ++i) {
    // Crest i is held as its item number and nothing else.
    world::I2 crest = save.readI2In(0, world::crestItem(world::crestCount), "a crest");
    if (crest != 0 && crest != world::crestItem(i)) {
      save.fail("expected crest " + std::to_string(i) + " as 0 or " +
                std::to_string(world::crestItem(i)) + ", found " + std::to_string(crest));
    }
    state.crests[i] = crest;
  }
}

void readChest(world::GameState& state, base::RecordReader& chests, int c) {
  world::I2 kind = chests.readI2();
  state.chestKind[c] = kind;
  // What the chest gives goes into the bag or the purse: the number must name a table row.
  switch (kind) {
    case goldChest:
      state.chestContent[c] = chests.readI2In(0, INT16_MAX, "an amount of gold");
      break;
    case itemChest:
      state.chestContent[c] = chests.readI2In(1, lastTableRow, "an item number");
      break;
    case foodChest:
      state.chestContent[c] = chests.readI2In(1, lastTableRow, "a food number");
      break;
    default:
      state.chestContent[c] = chests.readI2();
      break;
  }
  state.chestLock[c] = chests.readI2In(-1, 4, "a chest lock");
}

void readSlotInto(world::GameState& state, int slot) {
  base::Text k = base::numText(slot);
  auto save = base::RecordReader::open(slotFolder(state), saveName(k));
  base::Text name;
  readHero(state, save, name, slot == 0);
  save.expectEnd("the fifth record");

  auto chests = base::RecordReader::open(slotFolder(state), chestName(k));
  int count = 0;
  while (!chests.atEnd()) {
    if (count == 100) {
      chests.readText();
      chests.fail("expected at most 100 chests");
    }
    ++count;
    readChest(state, chests, count);
  }
  state.chestCount = static_cast<world::I2>(count);

  // The template begins an adventure, whose review begins empty.
  if (slot != 0) {
    readReviewInto(state, slot);
  } else {
    state.review.meetings.clear();
    state.review.boxes.clear();
  }
  if (slot != 0) state.heroName = name;
}

}  // namespace

const base::Text unreadableSlot = U"読めない記録";

const std::string& slotFolder(const world::GameState& state) {
  return state.saveDir.empty() ? state.dataDir : state.saveDir;
}

std::optional<base::DataError> slotProblem(const world::GameState& state, int slot) {
  try {
    // A cut-off save the start could not finish keeps its record, which is tried again here.
    repairSlot(slotFolder(state), slot);
    auto file = base::RecordReader::open(slotFolder(state), saveName(base::numText(slot)));
    // An empty slot's other fields are never read.
    if (file.readText().empty()) return std::nullopt;
    auto check = std::make_unique<world::GameState>();
    check->saveDir = slotFolder(state);
    readSlotInto(*check, slot);
    return std::nullopt;
  } catch (const base::DataError& e) {
    return e;
  }
}

base::Text readSlotLabel(world::Game& game, int slot) {
  if (slotProblem(game, slot)) return unreadableSlot;
  try {
    auto file = base::RecordReader::open(slotFolder(game), saveName(base::numText(slot)));
    base::Text name = file.readText();
    return name.empty() ? U"未登録" : name;
  } catch (const base::DataError&) {
    return unreadableSlot;
  }
}

std::optional<SlotHero> readSlotHero(world::Game& game, int slot) {
  try {
    auto check = std::make_unique<world::GameState>();
    check->saveDir = slotFolder(game);
    readSlotInto(*check, slot);
    if (check->heroName.empty()) return std::nullopt;
    return SlotHero{check->heroLevel, check->mapNo, check->lastTownMap};
  } catch (const base::DataError&) {
    return std::nullopt;
  }
}

void readSlot(world::Game& game, int slot) {
  repairSlot(slotFolder(game), slot);
  // Read into a copy, so that a file that breaks off half-way changes nothing.
  auto read = std::make_unique<world::GameState>(static_cast<const world::GameState&>(game));
  readSlotInto(*read, slot);
  static_cast<world::GameState&>(game) = std::move(*read);
}

void saveGame(world::Game& game, const base::Text& slot) {
  base::RecordWriter save;
  save.text(game.heroName);
  save.number(game.heroLevel);
  save.number(game.heroHp);
  save.number(game.heroExp);
  save.number(game.heroGold);
  save.number(game.passLevel);
  save.number(game.heroMode);
  save.endRecord();
  save.text(base::numText(game.mapNo));
  save.number(game.heroX);
  save.number(game.heroY);
  save.text(base::numText(game.lastTownMap));
  save.endRecord();
  for (int i = 1; i <= 8; ++i) save.number(game.foodBag[i]);
  save.endRecord();
  for (int i = 1; i <= 8; ++i) save.number(game.itemBag[i]);
  save.endRecord();
  for (int i = 1; i <= 3; ++i) save.number(game.crests[i]);
  save.endRecord();

  base::RecordWriter chests;
  for (int i = 1; i <= game.chestCount && i <= 100; ++i) {
    chests.number(game.chestKind[i]);
    chests.number(game.chestContent[i]);
    chests.number(game.chestLock[i]);
    chests.endRecord();
  }

  auto heroPath = slotPath(game, saveName(slot));
  auto chestPath = slotPath(game, chestName(slot));
  NewSlotFile hero{heroPath, encoded(save, heroPath)};
  NewSlotFile chestFile{chestPath, encoded(chests, chestPath)};
  saveReview(game, slot);
  replacePair(slotFolder(game), slot, hero, chestFile);
}

}  // namespace services
