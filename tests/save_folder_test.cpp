// A save folder of the player's own: filled from the shipped slots without touching the player's,
// and the one place the title screen lists, the lock guards and a save writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "base/data_error.h"
#include "base/files.h"
#include "services/save_files.h"
#include "services/save_folder.h"
#include "support/message_reader.h"
#include "support/read_only_folder.h"
#include "support/test_game.h"
#include "world/rpgw.h"

namespace {

namespace fs = std::filesystem;
using testing_support::dataFileBytes;
using testing_support::readWholeMessage;
using testing_support::TempInstall;
using testing_support::TestGame;

// A hero whose name and numbers differ from the shipped slots, so a file written over by seeding
// is seen at once.
const char* heroSlot =
    "\"はなこ\",12,88,4321,650,2,3\n"
    "\"203\",7,11,\"102\"\n"
    "18,3,0,0,0,0,0,0\n"
    "1,27,0,0,0,0,0,0\n"
    "24,25,26";

// A missing file gives a text that no slot holds, so the comparison fails with a readable message.
std::string contentOf(const fs::path& path) {
  return base::readWholeFile(path).value_or("(missing)");
}

TEST(SaveFolderTest, AFreshFolderGetsEveryShippedSlotByteForByte) {
  TempInstall shipped, player;
  fs::path folder = player.dir() / "saves";
  fs::create_directories(folder);
  services::seedSaveFolder(shipped.dir() / "DATA1", folder);
  // Slot 0 is the template and 1 to 8 are the player's slots, two files each, which makes 18
  // files.
  for (int k = 0; k <= 8; ++k) {
    for (std::string name : {"SAVE", "TAKARA"}) {
      name += std::to_string(k) + ".DAT";
      EXPECT_EQ(contentOf(folder / name), shipped.read("DATA1/" + name)) << name;
    }
  }
  // The tables stay with the shipped data: only slots are the player's.
  EXPECT_FALSE(fs::exists(folder / "FOOD.DAT"));
}

// Where the folder is kept in a browser's storage as well, each store is a transaction of that
// storage: the shipped slots go in at one store with every copy in place, a folder with nothing to
// copy is not stored, and copies left half done by an error are not stored at all.
TEST(SaveFolderTest, TheCopiesOfASeedingAreStoredElsewhereOnceTogether) {
  struct Store {
    fs::path folder;
    int slotFiles;
  };
  std::vector<Store> stores;
  struct Unhook {
    ~Unhook() { base::whenFolderSynced(nullptr); }
  } unhook;
  base::whenFolderSynced([&](const fs::path& folder) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder))
      files += entry.path().extension() == ".DAT";
    stores.push_back({folder, files});
  });
  TempInstall shipped, player;
  fs::path folder = player.dir() / "saves";
  fs::create_directories(folder);
  services::seedSaveFolder(shipped.dir() / "DATA1", folder);
  ASSERT_EQ(stores.size(), 1u);
  EXPECT_EQ(stores[0].folder, folder);
  EXPECT_EQ(stores[0].slotFiles, 18);

  stores.clear();
  services::seedSaveFolder(shipped.dir() / "DATA1", folder);
  EXPECT_TRUE(stores.empty()) << "a folder with nothing to copy was stored";

  fs::path other = player.dir() / "other";
  fs::create_directories(other);
  shipped.remove("DATA1/TAKARA4.DAT");
  EXPECT_THROW(services::seedSaveFolder(shipped.dir() / "DATA1", other), base::DataError);
  EXPECT_TRUE(stores.empty()) << "a seeding broken off was stored";
  // Stores go on one by one after it.
  base::StagedFile file(other / "SAVE1.DAT", "x");
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(stores.size(), 1u);
}

TEST(SaveFolderTest, ThePlayersSlotsStayAndTheTemplateFollowsTheShippedOne) {
  TempInstall shipped, player;
  fs::path folder = player.dir() / "DATA1";
  player.writeData("DATA1/SAVE3.DAT", heroSlot);
  player.writeData("DATA1/TAKARA3.DAT", "1,100,-1");
  player.writeData("DATA1/SAVE0.DAT", heroSlot);  // an old template
  player.remove("DATA1/SAVE5.DAT");
  player.remove("DATA1/TAKARA5.DAT");
  // Slot names match without regard to case: save6.dat counts as the player's slot 6, so no
  // SAVE6.DAT may be added beside it, where two files would claim one slot.
  fs::rename(folder / "SAVE6.DAT", folder / "save6.dat");  // copied by hand from another machine
  player.writeData("DATA1/save6.dat", heroSlot);

  services::seedSaveFolder(shipped.dir() / "DATA1", folder);
  EXPECT_EQ(contentOf(folder / "SAVE3.DAT"), dataFileBytes(heroSlot));
  EXPECT_EQ(contentOf(folder / "TAKARA3.DAT"), dataFileBytes("1,100,-1"));
  EXPECT_EQ(contentOf(folder / "save6.dat"), dataFileBytes(heroSlot));
  EXPECT_FALSE(fs::exists(folder / "SAVE6.DAT"));
  EXPECT_EQ(contentOf(folder / "SAVE5.DAT"), shipped.read("DATA1/SAVE5.DAT"));
  EXPECT_EQ(contentOf(folder / "TAKARA5.DAT"), shipped.read("DATA1/TAKARA5.DAT"));
  // The template is the exception to leaving present files alone: the hero's data put there above
  // is replaced by the shipped bytes.
  EXPECT_EQ(contentOf(folder / "SAVE0.DAT"), shipped.read("DATA1/SAVE0.DAT"));
}

TEST(SaveFolderTest, TheShippedFolderItselfIsLeftAlone) {
  TempInstall shipped;
  shipped.writeData("DATA1/SAVE0.DAT", heroSlot);
  // Source and target are one folder here. The altered template shows whether anything was
  // written, as no other copy of it exists to take from.
  services::seedSaveFolder(shipped.dir() / "DATA1", shipped.dir() / "DATA1");
  EXPECT_EQ(shipped.read("DATA1/SAVE0.DAT"), dataFileBytes(heroSlot));
}

TEST(SaveFolderTest, AMissingShippedSlotIsNamed) {
  TempInstall shipped, player;
  // The player's folder still has its own TAKARA4.DAT, so the gap in the shipped set is reported
  // even where no copy would be needed.
  shipped.remove("DATA1/TAKARA4.DAT");
  try {
    services::seedSaveFolder(shipped.dir() / "DATA1", player.dir() / "DATA1");
    FAIL() << "no error";
  } catch (const base::DataError& e) {
    // The name is searched for within the file text, which may also carry the folder.
    EXPECT_NE(e.file().find("TAKARA4.DAT"), std::string::npos) << e.file();
  }
}

TEST(SaveFolderTest, TheTitleScreenListsLocksAndSavesTheChosenFolderOnly) {
  TestGame t;
  TempInstall elsewhere;
  fs::path folder = elsewhere.dir() / "mirukadora" / "slots";  // made at start
  fs::create_directories(folder);
  {
    base::StagedFile hero(folder / "SAVE2.DAT", dataFileBytes(heroSlot));
    base::StagedFile chests(folder / "TAKARA2.DAT", dataFileBytes("1,100,-1"));
    ASSERT_TRUE(hero.commit() && chests.commit());
  }
  t.game.saveDir = folder.string();
  std::string shippedSlot2 = t.install.read("DATA1/SAVE2.DAT");
  t.startUp();

  EXPECT_EQ(t.windows.lockedFolder, folder.string() + "/");
  // The rows are read from the chosen folder too: name, level and place.
  EXPECT_EQ(t.rpgw()["List1"].items[1], U"はなこ Lv12 古い塔 1階");
  EXPECT_EQ(t.rpgw()["List1"].items[0], U"未登録");
  EXPECT_EQ(t.game.slotNames[2], U"はなこ");
  EXPECT_TRUE(fs::exists(folder / "TAKARA8.DAT"));

  services::readSlot(t.game, 2);
  t.game.heroGold = 777;
  services::saveGame(t.game, U"2");
  EXPECT_NE(contentOf(folder / "SAVE2.DAT").find(",777,"), std::string::npos);
  EXPECT_EQ(t.install.read("DATA1/SAVE2.DAT"), shippedSlot2);
}

// The title says where the adventures are kept whenever it is not where the player would look for
// them, and warns before play when they cannot be kept there.
TEST(SaveFolderTest, TheTitleSaysWhereTheAdventuresAreKept) {
  using world::SaveFolderChoice;
  struct Case {
    const char* what;
    SaveFolderChoice choice;
    bool readOnly;
    const char32_t* before;  // the note is before + the folder + after, or nothing
    const char32_t* after;
  } cases[] = {
      {"the usual place", SaveFolderChoice::usual, false, nullptr, nullptr},
      {"a folder the player named", SaveFolderChoice::named, false, U"冒険の書は ",
       U" にしまいます。"},
      {"a build folder that cannot be written", SaveFolderChoice::buildFolderReadOnly, false,
       U"DATA1 に書きこめないので、冒険の書は ", U" にしまいます。"},
      {"a folder that cannot be written", SaveFolderChoice::usual, true,
       U"冒険の書をしまうフォルダー ", U" に書きこめません。記録はできません。"},
  };
  for (const auto& c : cases) {
    TestGame t;
    TempInstall elsewhere;
    fs::path folder = elsewhere.dir() / "slots";
    fs::create_directories(folder);
    services::seedSaveFolder(t.install.dir() / "DATA1", folder);
    t.game.saveDir = folder.string() + "/";
    t.game.saveFolderChoice = c.choice;
    std::optional<testing_support::ReadOnlyFolder> readOnly;
    if (c.readOnly) readOnly.emplace(folder);
    t.startUp();
    const base::Text shown = base::fromUtf8(folder.string() + "/");
    const auto& note = t.rpgw()[world::titleSaveFolderNote];
    EXPECT_EQ(note.visible, c.before != nullptr) << c.what;
    if (c.before) {
      EXPECT_EQ(note.caption, c.before + shown + c.after) << c.what;
      // Nothing shown on the title covers it.
      for (const auto& other : t.rpgw().controls()) {
        if (other.get() == &note || !other->visible || other->left >= 9660) continue;
        bool apart = other->left >= note.left + note.width ||
                     note.left >= other->left + other->width ||
                     other->top >= note.top + note.height || note.top >= other->top + other->height;
        EXPECT_TRUE(apart) << other->name;
      }
    }

    auto& rpgw = t.rpgw();
    rpgw.userPickRow("List1", 0);
    rpgw.userType("Text1", U"はな");
    base::Text warned;
    if (c.readOnly)
      t.windows.then("textw", [&](base::Form& textw) { warned = readWholeMessage(textw); });
    t.windows.thenClick("okw", "Command1");
    rpgw.userClick("ok");
    EXPECT_EQ(warned, c.readOnly ? U"冒険の書をしまうフォルダー " + shown +
                                       U" に書きこめません。このまま遊ぶと、冒険を記録できません。"
                                       U"記録したいときは、フォルダーに書きこめるようにしてから"
                                       U"始めなおしてください。"
                                 : base::Text())
        << c.what;
    // The adventure has begun; the note belonged to the title.
    EXPECT_TRUE(rpgw["mapw"].visible) << c.what;
    EXPECT_FALSE(note.visible) << c.what;
  }
}

}  // namespace
