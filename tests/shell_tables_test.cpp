// The master tables, the calibration and the start-up errors of a broken installation.
#include <gtest/gtest.h>

#include "base/data_error.h"
#include "support/test_game.h"
#include "world/master_tables.h"

namespace {

using testing_support::TestGame;

// Checks what happens before a player sees anything: loading the master tables, measuring the
// delay loop, resetting the map state and the complete start-up. The first group calls the world
// functions directly and must set appDir itself, since the other folders are derived from it. The
// second goes through TestGame::startUp, so files, random values and the window double have to be
// prepared before that call.
TEST(MasterTablesTest, ShippedTablesLoad) {
  TestGame t;
  t.game.appDir = t.install.appDir();
  world::loadMasterTables(t.game);
  EXPECT_EQ(t.game.dataDir, t.install.appDir() + "DATA1/");
  EXPECT_EQ(t.game.monDir, t.install.appDir() + "MON1/");
  EXPECT_EQ(t.game.itemNames[1], U"銀の鍵");
  // Index 0 stays blank in the name tables; the first row of a file lands at index 1.
  EXPECT_EQ(t.game.itemNames[0], U"");
  EXPECT_EQ(t.game.foodNames[0], U"");
  EXPECT_GT(t.game.foodHeal[1], 0);
  EXPECT_EQ(t.game.levelExp[1], 0);
  // Levels must rise strictly from 1 to 30, both in the experience they need and in maximum hit
  // points.
  for (int k = 2; k <= 30; ++k) {
    EXPECT_GT(t.game.levelExp[k], t.game.levelExp[k - 1]) << k;
    EXPECT_GT(t.game.levelMaxHp[k], t.game.levelMaxHp[k - 1]) << k;
  }
}

TEST(MasterTablesTest, SpriteTablesFollowTheirOwnRules) {
  TestGame t;
  // Lines of mapban and mapxy are paired by position: code 5 gets 1,0, code 7 gets 2,0, then code
  // 5 again gets 3,1. The fourth mapxy line has no partner.
  t.install.writeData("GRA1/mapban.dat", "5\n7\n5");
  t.install.writeData("GRA1/mapxy.dat", "1,0\n2,0\n3,1\n4,4");
  t.install.writeData("GRA1/numxy.dat", "9,0\n1,0");
  t.install.writeData("DATA1/ITEM.DAT", "");
  t.game.appDir = t.install.appDir();
  world::loadMasterTables(t.game);
  EXPECT_EQ(t.game.tileSheetX[5], 3);  // the later line of a repeated tile code wins
  EXPECT_EQ(t.game.tileSheetY[5], 1);
  EXPECT_EQ(t.game.tileSheetX[7], 2);
  EXPECT_EQ(t.game.tileSheetX[0], 4);   // a mapxy line without a mapban partner places code 0
  EXPECT_EQ(t.game.glyphSheetX[0], 9);  // numxy starts at glyph 0
  EXPECT_EQ(t.game.glyphSheetX[1], 1);
  EXPECT_EQ(t.game.itemNames[1], U"");  // an empty table has no rows
}

TEST(MasterTablesTest, CalibrationCountsOneSecondEvenAcrossMidnight) {
  // The second start lies half a second before the day's 86400 seconds are over, so the measured
  // second runs past midnight.
  for (double start : {36000.0, 86399.5}) {
    TestGame t;
    t.clock.now = start;
    // At 0.01 seconds a reading, one second takes about 100 readings, hence the expected 101 give
    // or take one.
    t.clock.stepPerReading = 0.01;
    world::calibrateDelay(t.game);
    EXPECT_NEAR(t.game.loopsPerSecond, 101, 1) << start;
  }
}

TEST(MasterTablesTest, ResetMapStateClearsThePeople) {
  TestGame t;
  // The starting values differ from the reset values, so a reset that skipped one of these fields
  // would show.
  t.game.map.personKind[2] = 3;
  t.game.personPoint[2] = 5;
  t.game.heroPhase = 2;
  world::resetMapState(t.game);
  EXPECT_EQ(t.game.map.personKind[2], 0);
  EXPECT_EQ(t.game.personPoint[2], 1);
  EXPECT_EQ(t.game.heroPhase, 1);
  EXPECT_EQ(t.game.footstepPhase, 1);
  EXPECT_EQ(t.game.bagAction, 1);
}

// Each broken installation ends the start-up with one message naming the file and the line. (A
// broken save slot does not: it is only listed as unreadable.)
TEST(StartUpTest, BrokenInstallationEndsWithAMessage) {
  struct Case {
    const char* what;
    std::function<void(testing_support::TempInstall&)> breakIt;
    std::string message;
  } cases[] = {
      {"missing table", [](auto& i) { i.remove("DATA1/FOOD.DAT"); },
       "DATA1/FOOD.DAT: the file is missing"},
      {"text for a number", [](auto& i) { i.writeData("DATA1/LEVEL.DAT", "20,0\n28,ten"); },
       "DATA1/LEVEL.DAT line 2: expected a whole number, found \"ten\""},
      {"too many rows",
       [](auto& i) {
         // The table takes 31 rows, so the 32nd is the first one too many and the one the message
         // names.
         std::string lines;
         for (int k = 0; k < 32; ++k) lines += "\"x\"\n";
         i.writeData("DATA1/ITEM.DAT", lines);
       },
       "DATA1/ITEM.DAT line 32: expected at most 31 records"},
      {"tile code above 120", [](auto& i) { i.writeData("GRA1/mapban.dat", "1\n121"); },
       "GRA1/mapban.dat line 2: expected a tile code from 0 to 120, found 121"},
  };
  for (const auto& c : cases) {
    TestGame t;
    c.breakIt(t.install);
    // Start-up is run twice on the same broken files: here for the type of the error, below for
    // its text.
    EXPECT_THROW(t.startUp(), base::DataError) << c.what;
    try {
      t.startUp();
    } catch (const base::DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
  }
}

TEST(StartUpTest, ASecondCopyOnTheSameSlotsIsToldAndEndsWithAFailure) {
  TestGame t;
  t.windows.otherInstance = true;
  EXPECT_THROW(t.startUp(), base::ProgramEnd);
  EXPECT_EQ(t.windows.lockedFolder, t.install.appDir() + "DATA1/");
  EXPECT_EQ(t.windows.exitStatus, 1);
  // A calibrated game has a count above 0, so 0 shows that the check for a second copy comes
  // before the calibration.
  EXPECT_EQ(t.game.loopsPerSecond, 0);  // nothing else of the start-up ran
  EXPECT_EQ(t.windows.log, (std::vector<std::string>{
                               "message box ミルカドラ: ミルカドラはもう起動しています。", "end"}));
}

TEST(StartUpTest, StartUpFillsTheTitleScreen) {
  TestGame t;
  // These rolls become the problem sets 0, 9 and 5 checked below: ten times the value, with the
  // fraction cut off.
  t.random.values = {0.0, 0.95, 0.5};
  t.startUp();
  auto& list = t.rpgw()["List1"];
  ASSERT_EQ(list.items.size(), 8u);
  EXPECT_EQ(list.items[0], U"未登録");
  // Slot names count from 1 and list rows from 0, so slot 8 is the last of the eight rows.
  EXPECT_EQ(t.game.slotNames[8], U"未登録");
  EXPECT_EQ(t.game.monsterProblemSet[1], 0);
  EXPECT_EQ(t.game.monsterProblemSet[2], 9);
  EXPECT_EQ(t.game.monsterProblemSet[3], 5);
  EXPECT_EQ(t.random.reseeds, 34);
  EXPECT_GT(t.game.loopsPerSecond, 0);
  EXPECT_EQ(t.game.heroPhase, 1);
  EXPECT_EQ(t.rpgw().caption, U"ミルカドラ");
  EXPECT_EQ(t.rpgw().width, 9660);
  EXPECT_EQ(t.rpgw().height, 7275);
}

}  // namespace
