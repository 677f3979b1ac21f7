// A save folder of the player's own: filled from the shipped slots without touching the player's,
// and the one place the title screen lists, the lock guards and a save writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/data_error.h"
#include "base/files.h"
#include "services/save_files.h"
#include "services/save_folder.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;
using testing_support::dataFileBytes;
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
    // The slot is put in place before start-up, so the seeding that follows meets a folder holding
    // one slot and must fill in the rest around it.
    base::StagedFile hero(folder / "SAVE2.DAT", dataFileBytes(heroSlot));
    base::StagedFile chests(folder / "TAKARA2.DAT", dataFileBytes("1,100,-1"));
    ASSERT_TRUE(hero.commit() && chests.commit());
  }
  // Has to be set before startUp, which seeds, locks and lists this folder. It is given without a
  // closing slash, and the locked folder is expected with one.
  t.game.saveDir = folder.string();
  std::string shippedSlot2 = t.install.read("DATA1/SAVE2.DAT");
  t.startUp();

  EXPECT_EQ(t.windows.lockedFolder, folder.string() + "/");
  EXPECT_EQ(t.game.slotNames[2], U"はなこ");
  EXPECT_EQ(t.game.slotNames[1], U"未登録");
  // Nothing above wrote this file, so start-up must have brought it from the shipped data.
  EXPECT_TRUE(fs::exists(folder / "TAKARA8.DAT"));

  services::readSlot(t.game, 2);
  t.game.heroGold = 777;
  services::saveGame(t.game, U"2");
  // The commas keep 777 from matching inside a longer number.
  EXPECT_NE(contentOf(folder / "SAVE2.DAT").find(",777,"), std::string::npos);
  EXPECT_EQ(t.install.read("DATA1/SAVE2.DAT"), shippedSlot2);
}

}  // namespace
