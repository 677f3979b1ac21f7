// The save slots: field by field, byte for byte, and replaced atomically.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/data_error.h"
#include "services/save_files.h"
#include "support/test_game.h"
#include "world/master_tables.h"

namespace {

using testing_support::dataFileBytes;
using testing_support::TestGame;

// Checks the round trip between the game state and the slot files, working on real files in a test
// installation. The fixture sets appDir and then loads the master tables, because reading and
// saving rely on the folders derived from it. A typical test writes a slot file, reads it into the
// game with readSlot, saves with saveGame, and compares the files as raw bytes. The rest cover
// what must survive a save: the old file when the save fails, the spelling of its name, and its
// mode and group.
struct SaveTest : ::testing::Test {
  SaveTest() {
    t.game.appDir = t.install.appDir();
    world::loadMasterTables(t.game);
  }
  TestGame t;
};

// Row one starts with the name and level and ends with gold and mode, here 650 and 3; experience
// is the fourth field. Row two holds the map, the position and the last town. Then come the food
// row, the item row and three crests. The last row has no line break.
const char* savedSlot =
    "\"はなこ \",12,88,4321,650,2,3\n"
    "\"203\",7,11,\"102\"\n"
    "18,3,0,0,0,0,0,0\n"
    "1,27,0,0,0,0,0,0\n"
    "24,25,26";

TEST_F(SaveTest, ReadingAndWritingASlotGivesTheSameBytes) {
  t.install.writeData("DATA1/SAVE4.DAT", savedSlot);
  t.install.writeData("DATA1/TAKARA4.DAT", "1,100,0\n2,1,-1\n9,0,4");
  // Comparing with the bytes on disk, not with the literal above, takes in the encoding and line
  // ends of the file as well.
  std::string save = t.install.read("DATA1/SAVE4.DAT");
  std::string chests = t.install.read("DATA1/TAKARA4.DAT");
  services::readSlot(t.game, 4);
  EXPECT_EQ(t.game.heroName, U"はなこ ");  // the trailing blank of an odd-length name stays
  EXPECT_EQ(t.game.heroLevel, 12);
  EXPECT_EQ(t.game.heroExp, 4321);
  EXPECT_EQ(t.game.heroMode, 3);
  EXPECT_EQ(t.game.mapNo, 203);
  EXPECT_EQ(t.game.heroY, 11);
  EXPECT_EQ(t.game.lastTownMap, 102);
  // The bags and crests count from 1, so index 2 is the second number of the food row "18,3,...".
  EXPECT_EQ(t.game.foodBag[2], 3);
  EXPECT_EQ(t.game.itemBag[2], 27);
  EXPECT_EQ(t.game.crests[3], 26);
  EXPECT_EQ(t.game.chestCount, 3);
  // Index 2 is the second chest row, "2,1,-1", whose third field is the lock.
  EXPECT_EQ(t.game.chestLock[2], -1);
  // Saving goes to another slot, so equal bytes cannot come from a file that was merely left
  // alone.
  services::saveGame(t.game, U"5");
  EXPECT_EQ(t.install.read("DATA1/SAVE5.DAT"), save);
  EXPECT_EQ(t.install.read("DATA1/TAKARA5.DAT"), chests);
}

TEST_F(SaveTest, TheTemplateKeepsTheTypedName) {
  t.game.heroName = U"たろう ";
  // Slot 0 is the template of a new adventure: it fills in everything but the name, which has been
  // typed by then.
  services::readSlot(t.game, 0);
  EXPECT_EQ(t.game.heroName, U"たろう ");
  EXPECT_EQ(t.game.mapNo, 101);
  EXPECT_EQ(t.game.heroLevel, 1);
}

TEST_F(SaveTest, NoChestsIsAnEmptyFile) {
  services::readSlot(t.game, 0);
  t.game.chestCount = 0;
  services::saveGame(t.game, U"2");
  EXPECT_EQ(t.install.read("DATA1/TAKARA2.DAT"), "");
  services::readSlot(t.game, 2);
  EXPECT_EQ(t.game.chestCount, 0);
}

TEST_F(SaveTest, SlotLabels) {
  t.install.writeData("DATA1/SAVE1.DAT", savedSlot);
  EXPECT_EQ(services::readSlotLabel(t.game, 1), U"はなこ ");
  EXPECT_EQ(services::readSlotLabel(t.game, 2), U"未登録");
}

TEST_F(SaveTest, ALowerCaseSlotFileIsReplacedInPlace) {
  // The upper-case file has to go first, or the folder would hold two spellings of the same slot.
  t.install.remove("DATA1/SAVE6.DAT");
  t.install.writeData("DATA1/save6.dat", savedSlot);
  services::readSlot(t.game, 6);
  t.game.heroGold = 7;
  services::saveGame(t.game, U"6");
  EXPECT_FALSE(std::filesystem::exists(t.install.dir() / "DATA1/SAVE6.DAT"));
  // Gold is followed by the last two fields of its row, so ",7,2,3" proves that the new gold
  // reached the lower-case file.
  EXPECT_NE(t.install.read("DATA1/save6.dat").find(",7,2,3\r\n"), std::string::npos);
}

TEST_F(SaveTest, AFailedSaveKeepsTheOldSlotAndLeavesNoTemporaryFile) {
  t.install.writeData("DATA1/SAVE7.DAT", savedSlot);
  std::string before = t.install.read("DATA1/SAVE7.DAT");
  t.game.heroName = U"\U0001F600";  // not in the code page: the save cannot be written
  EXPECT_THROW(services::saveGame(t.game, U"7"), base::DataError);
  EXPECT_EQ(t.install.read("DATA1/SAVE7.DAT"), before);
  // Temporary files are recognised by a leading dot in their name.
  for (const auto& entry : std::filesystem::directory_iterator(t.install.dir() / "DATA1"))
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

// A shared program folder stays readable: a replaced slot file keeps its mode and its group, and a
// new one gets the mode of any file the player creates.
TEST_F(SaveTest, SavingKeepsTheModeAndGroupOfTheSlotFiles) {
  auto path = [&](const char* name) { return (t.install.dir() / "DATA1" / name).string(); };
  struct stat st {};
  ::chmod(path("SAVE3.DAT").c_str(), 0640);
  ::chmod(path("TAKARA3.DAT").c_str(), 0664);
  // Only root may hand a file to any group; others keep theirs.
  gid_t group = ::geteuid() == 0 ? 4242 : ::getegid();
  // An owner of -1 tells chown to leave the owner as it is and change only the group.
  ASSERT_EQ(::chown(path("SAVE3.DAT").c_str(), static_cast<uid_t>(-1), group), 0);
  services::readSlot(t.game, 0);
  services::saveGame(t.game, U"3");
  ASSERT_EQ(::stat(path("SAVE3.DAT").c_str(), &st), 0);
  // The mask drops the file type bits that stat reports together with the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_gid, group);
  ASSERT_EQ(::stat(path("TAKARA3.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0664u);

  // The expected mode is 0666 with the umask bits taken away: 022 gives 0644, 027 gives 0640 and
  // 002 gives 0664.
  struct Case {
    mode_t umask;
    mode_t mode;
  } cases[] = {{022, 0644}, {027, 0640}, {002, 0664}};
  for (const auto& c : cases) {
    // Both files are removed so that the save creates them anew instead of copying the mode of an
    // old one.
    t.install.remove("DATA1/SAVE3.DAT");
    t.install.remove("DATA1/TAKARA3.DAT");
    // The umask belongs to the whole process, so it is put back right after the save.
    mode_t old = ::umask(c.umask);
    services::saveGame(t.game, U"3");
    ::umask(old);
    for (const char* name : {"SAVE3.DAT", "TAKARA3.DAT"}) {
      ASSERT_EQ(::stat(path(name).c_str(), &st), 0) << name;
      EXPECT_EQ(st.st_mode & 07777, c.mode) << name << " under umask 0" << std::oct << c.umask;
    }
  }
}

TEST_F(SaveTest, MalformedSlotFiles) {
  struct Case {
    const char* file;
    std::string content;
    std::string message;
  } cases[] = {
      {"DATA1/SAVE3.DAT", "\"a\",1,20,0,100,0,1\n\"101\",10",
       "DATA1/SAVE3.DAT line 3: expected another field, found the end of the file"},
      {"DATA1/SAVE3.DAT", "\"a\",1,20,0,100,0,x",
       "DATA1/SAVE3.DAT line 1: expected a whole number, found \"x\""},
  };
  for (const auto& c : cases) {
    t.install.writeData(c.file, c.content);
    // The files below hold level 1, so a read that stored fields as it went would overwrite this
    // 33.
    t.game.heroLevel = 33;
    try {
      services::readSlot(t.game, 3);
      FAIL() << c.message;
    } catch (const base::DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // A slot that breaks off half-way changes nothing of the game.
    EXPECT_EQ(t.game.heroLevel, 33) << c.message;
  }
  // The hero's file is valid here, so the error can only come from the 101 chest rows, more than a
  // slot may hold.
  std::string many;
  for (int i = 0; i < 101; ++i) many += "1,1,0\n";
  t.install.writeData("DATA1/SAVE3.DAT", savedSlot);
  t.install.writeData("DATA1/TAKARA3.DAT", many);
  EXPECT_THROW(services::readSlot(t.game, 3), base::DataError);
}

}  // namespace
