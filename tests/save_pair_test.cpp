// A slot's two files as one pair: a save cut off after its record was in place is finished at the
// next start, one cut off before it leaves the old pair, a record that cannot be trusted
// makes only its own slot unreadable, and the temporary files of cut-off saves are cleared away.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "base/data_error.h"
#include "services/save_files.h"
#include "services/slot_pairs.h"
#include "support/test_game.h"

namespace {

using testing_support::dataFileBytes;
using testing_support::TestGame;

// The old and the new hero differ in name and numbers, and their chest files hold two and three
// lines, so a mixed pair cannot pass for either.
const char* oldHero =
    "\"はなこ\",12,88,4321,650,2,3\n"
    "\"203\",7,11,\"102\"\n"
    "18,3,0,0,0,0,0,0\n"
    "1,27,0,0,0,0,0,0\n"
    "24,25,26";
const char* newHero =
    "\"たろう\",13,90,5000,20,2,3\n"
    "\"203\",8,11,\"102\"\n"
    "18,0,0,0,0,0,0,0\n"
    "1,27,5,0,0,0,0,0\n"
    "24,25,26";

// The form of a temporary name is a dot, the target's name and two numbers. The pair differs in
// the last number as well as in the target.
const std::string heroTemporary = ".SAVE3.DAT.4242.1";
const std::string chestTemporary = ".TAKARA3.DAT.4242.2";

struct SavePairTest : ::testing::Test {
  SavePairTest() {
    t.install.writeData("DATA1/SAVE3.DAT", oldHero);
    t.install.writeData("DATA1/TAKARA3.DAT", "1,100,0\n2,1,0");
    // Read back as stored, because the checks compare whole files byte for byte.
    oldSave = t.install.read("DATA1/SAVE3.DAT");
    oldChests = t.install.read("DATA1/TAKARA3.DAT");
    newSave = dataFileBytes(newHero);
    // Against the old chests, the first line's last value goes from 0 to -1 and a third line is
    // added; a test below reads both changes back through the game's state.
    newChests = dataFileBytes("1,100,-1\n2,1,0\n3,7,2");
  }
  std::filesystem::path data() const { return t.install.dir() / "DATA1"; }
  // One line of the record: target, temporary, size and checksum. The bytes are passed in and not
  // read from the temporary, so a test can write a line that does not fit the file it names.
  static std::string recordLine(const std::string& target, const std::string& temporary,
                                const std::string& bytes) {
    return "\"" + target + "\",\"" + temporary + "\"," + std::to_string(bytes.size()) + "," +
           std::to_string(services::slotFileChecksum(bytes)) + "\n";
  }
  // Slot 3 as a save of the new pair leaves it when it is cut off: both temporaries written, the
  // record in place when recorded, and the first `renamed` files already put in place.
  void cutOffSave(bool recorded, int renamed) {
    t.install.writeBytes("DATA1/" + heroTemporary, newSave);
    t.install.writeBytes("DATA1/" + chestTemporary, newChests);
    if (recorded) {
      t.install.writeData("DATA1/SAVING3.DAT",
                          recordLine("SAVE3.DAT", heroTemporary, newSave) +
                              recordLine("TAKARA3.DAT", chestTemporary, newChests));
    }
    // The hero is put in place before the chests, so a value of 1 gives the dangerous state, a new
    // hero beside old chests. Renaming replaces the old file.
    if (renamed >= 1) std::filesystem::rename(data() / heroTemporary, data() / "SAVE3.DAT");
    if (renamed >= 2) std::filesystem::rename(data() / chestTemporary, data() / "TAKARA3.DAT");
  }
  // Collects temporaries and records by name into a set, so the order in which the folder lists
  // them does not matter.
  std::set<std::string> besideTheSlots() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data())) {
      std::string name = entry.path().filename().string();
      if (name[0] == '.' || name.rfind("SAVING", 0) == 0) names.insert(name);
    }
    return names;
  }
  TestGame t;
  std::string oldSave, oldChests, newSave, newChests;
};

TEST_F(SavePairTest, ASaveCutOffAfterItsRecordIsFinishedAtTheNextStart) {
  // With 0 both files still wait, with 1 only the chests, with 2 just the record is left over. A
  // temporary that is gone must therefore be accepted when its target already holds the new bytes.
  for (int renamed = 0; renamed <= 2; ++renamed) {
    // The round before left the new pair in place, so the old one is written again.
    t.install.writeBytes("DATA1/SAVE3.DAT", oldSave);
    t.install.writeBytes("DATA1/TAKARA3.DAT", oldChests);
    cutOffSave(true, renamed);
    t.startUp();
    EXPECT_EQ(t.game.slotNames[3], U"たろう") << renamed << " renamed";
    EXPECT_EQ(t.install.read("DATA1/SAVE3.DAT"), newSave) << renamed << " renamed";
    EXPECT_EQ(t.install.read("DATA1/TAKARA3.DAT"), newChests) << renamed << " renamed";
    EXPECT_EQ(besideTheSlots(), std::set<std::string>{}) << renamed << " renamed";
  }
}

TEST_F(SavePairTest, ReadingASlotFinishesItsCutOffSaveFirst) {
  cutOffSave(true, 1);
  // Set by hand because startUp is not called: the repair has to come from readSlot itself.
  // Without it the new hero would be read with two chests and not three.
  t.game.dataDir = t.install.appDir() + "DATA1/";
  services::readSlot(t.game, 3);
  EXPECT_EQ(t.game.heroName, U"たろう");
  EXPECT_EQ(t.game.chestCount, 3);
  EXPECT_EQ(t.game.chestLock[1], -1);
  EXPECT_EQ(besideTheSlots(), std::set<std::string>{});
}

TEST_F(SavePairTest, ASaveCutOffBeforeItsRecordLeavesTheOldPair) {
  // Both temporaries are whole, but without a record nothing vouches for them as a pair, so they
  // are dropped.
  cutOffSave(false, 0);
  t.startUp();
  EXPECT_EQ(t.game.slotNames[3], U"はなこ");
  EXPECT_EQ(t.install.read("DATA1/SAVE3.DAT"), oldSave);
  EXPECT_EQ(t.install.read("DATA1/TAKARA3.DAT"), oldChests);
  EXPECT_EQ(besideTheSlots(), std::set<std::string>{});
}

TEST_F(SavePairTest, ASaveLeavesNothingBesideTheSlots) {
  t.startUp();
  services::readSlot(t.game, 3);
  t.game.heroGold = 77;
  services::saveGame(t.game, U"3");
  EXPECT_EQ(besideTheSlots(), std::set<std::string>{});
  services::readSlot(t.game, 3);
  EXPECT_EQ(t.game.heroGold, 77);
}

// A record that cannot be trusted makes its own slot unreadable, by name, and touches nothing;
// the start goes on and the other slots can be played.
TEST_F(SavePairTest, ARecordThatCannotBeTrustedMakesOnlyItsSlotUnreadable) {
  std::string goodHero = recordLine("SAVE3.DAT", heroTemporary, newSave);
  std::string goodChests = recordLine("TAKARA3.DAT", chestTemporary, newChests);
  struct Case {
    std::string record;
    std::string message;
    bool linkedTemporary = false;
    bool rawBytes = false;
  } cases[] = {
      {goodHero + recordLine("TAKARA3.DAT", chestTemporary, newChests + "4,4,0\r\n"),
       "DATA1/SAVING3.DAT line 2: the new TAKARA3.DAT in .TAKARA3.DAT.4242.2 is not whole; "
       "remove the one or the other"},
      {recordLine("FOOD.DAT", ".FOOD.DAT.4242.1", newSave) + goodChests,
       "DATA1/SAVING3.DAT line 1: expected the name SAVE3.DAT"},
      {recordLine("SAVE3.DAT", "../SAVE3.DAT.4242.1", newSave) + goodChests,
       "DATA1/SAVING3.DAT line 1: expected a temporary file of SAVE3.DAT"},
      {recordLine("SAVE3.DAT", ".TAKARA3.DAT.4242.2", newChests) + goodChests,
       "DATA1/SAVING3.DAT line 1: expected a temporary file of SAVE3.DAT"},
      {goodHero, "DATA1/SAVING3.DAT line 2: expected another field, found the end of the file"},
      {goodHero + goodChests + goodChests,
       "DATA1/SAVING3.DAT line 3: expected two records and then side files of slot 3, found "
       "TAKARA3.DAT"},
      {goodHero + goodChests + recordLine("LOG5.CSV", ".LOG5.CSV.4242.3", "x"),
       "DATA1/SAVING3.DAT line 3: expected two records and then side files of slot 3, found "
       "LOG5.CSV"},
      // The right content, but through a link: a save never leaves one, so it is not followed.
      {goodHero + goodChests,
       "DATA1/SAVING3.DAT line 1: the new SAVE3.DAT in .SAVE3.DAT.4242.1 is not whole; remove "
       "the one or the other",
       true},
      {"\x82\xFF\x00\x00garbage\r\n",
       "DATA1/SAVING3.DAT line 1: expected CP932 text, found bytes that do not decode", false,
       true},
  };
  for (const auto& c : cases) {
    TestGame g;
    std::string food = g.install.read("DATA1/FOOD.DAT");
    g.install.writeData("DATA1/SAVE3.DAT", oldHero);
    g.install.writeData("DATA1/TAKARA3.DAT", "1,100,0\n2,1,0");
    g.install.writeData("DATA1/SAVE5.DAT", newHero);
    auto folder = g.install.dir() / "DATA1";
    g.install.writeBytes("DATA1/" + heroTemporary, newSave);
    g.install.writeBytes("DATA1/" + chestTemporary, newChests);
    if (c.linkedTemporary) {
      g.install.writeBytes("elsewhere", newSave);
      std::filesystem::remove(folder / heroTemporary);
      std::filesystem::create_symlink(g.install.dir() / "elsewhere", folder / heroTemporary);
    }
    if (c.rawBytes)
      g.install.writeBytes("DATA1/SAVING3.DAT", c.record);
    else
      g.install.writeData("DATA1/SAVING3.DAT", c.record);
    ASSERT_NO_THROW(g.startUp()) << c.message;
    auto problem = services::slotProblem(g.game, 3);
    ASSERT_TRUE(problem) << c.message;
    EXPECT_EQ(std::string(problem->what()), c.message);
    for (int k = 1; k <= 8; ++k) {
      EXPECT_EQ(g.game.slotNames[k] == services::unreadableSlot, k == 3) << c.message << " " << k;
    }
    EXPECT_EQ(g.rpgw()["List1"].items[4], U"たろう Lv13 古い塔 1階") << c.message;
    EXPECT_EQ(g.install.read("DATA1/SAVE3.DAT"), dataFileBytes(oldHero)) << c.message;
    EXPECT_EQ(g.install.read("DATA1/TAKARA3.DAT"), dataFileBytes("1,100,0\n2,1,0")) << c.message;
    EXPECT_EQ(g.install.read("DATA1/FOOD.DAT"), food) << c.message;
    // The new files may still be wanted by whoever mends the record.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder / heroTemporary)))
        << c.message;
    EXPECT_TRUE(std::filesystem::exists(folder / chestTemporary)) << c.message;
    EXPECT_TRUE(std::filesystem::exists(folder / "SAVING3.DAT")) << c.message;

    // Another slot is played as usual.
    g.rpgw().userPickRow("List1", 4);
    g.windows.thenClick("okw", "Command1");
    g.rpgw().userClick("ok");
    EXPECT_EQ(g.game.heroName, U"たろう") << c.message;
    EXPECT_TRUE(g.rpgw()["mapw"].visible) << c.message;
  }
}

TEST_F(SavePairTest, StartUpRemovesTheTemporaryFilesOfCutOffSavesAndNothingElse) {
  // Lower-case names and temporaries of a record count as leftovers too.
  const char* stale[] = {".SAVE1.DAT.123.4", ".TAKARA8.DAT.99999.1", ".save2.dat.5.6",
                         ".SAVING3.DAT.7.8"};
  // Each name misses the form by one point: no second number, a letter for a number, no leading
  // dot, slots outside 1 to 8, a name of another kind, something after the numbers, an empty
  // number, or a table that is not a slot.
  const char* others[] = {".SAVE1.DAT.123",     ".SAVE1.DAT.x.1", "SAVE1.DAT.1.2",
                          ".SAVE9.DAT.1.2",     ".SAVE0.DAT.1.2", ".NOTES.TXT",
                          ".SAVE1.DAT.1.2.bak", ".SAVE1.DAT..2",  ".FOOD.DAT.1.2"};
  for (const char* name : stale) t.install.writeBytes(std::string("DATA1/") + name, "x");
  for (const char* name : others) t.install.writeBytes(std::string("DATA1/") + name, "x");
  // The name alone is not enough: a folder and a link with fitting names must stay, since only
  // plain files are cleared.
  std::filesystem::create_directory(data() / ".SAVE4.DAT.1.3");
  std::filesystem::create_symlink(data() / "SAVE4.DAT", data() / ".SAVE4.DAT.1.4");
  t.startUp();
  for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(data() / name)) << name;
  for (const char* name : others) EXPECT_TRUE(std::filesystem::exists(data() / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(data() / ".SAVE4.DAT.1.3"));
  EXPECT_TRUE(std::filesystem::is_symlink(data() / ".SAVE4.DAT.1.4"));
  // The link points at this slot, so following it while clearing would have cost the player a
  // save.
  EXPECT_TRUE(std::filesystem::exists(data() / "SAVE4.DAT"));
}

}  // namespace
