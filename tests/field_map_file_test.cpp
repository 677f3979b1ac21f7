// Map files as loadMap reads them, the tile classes, and the errors of broken map files.
#include <gtest/gtest.h>

#include <functional>

#include "base/data_error.h"
#include "battle/encounter_roll.h"
#include "field_fixture.h"
#include "maps/map_file.h"
#include "maps/tiles.h"
#include "support/install.h"
#include "world/game_state.h"

namespace {

using field_fixture::Map;
using field_fixture::Person;
using world::GameState;

// Takes a fixture map through the same steps as a real one: the text is written to disk, loadMap
// reads it, and placeMap puts the result into a fresh GameState and marks the squares where people
// stand. The state's squares are indexed from 1, column before row. Broken files make loadMap
// throw a DataError, so the test for them does not get as far as placeMap.
struct MapFileTest : ::testing::Test {
  GameState load(const Map& map, int number = 7) {
    map.writeTo(install, number);
    GameState s;
    maps::placeMap(s, maps::loadMap(install.appDir() + "MAP1/", static_cast<world::I2>(number)));
    return s;
  }
  testing_support::TempInstall install;
};

TEST_F(MapFileTest, ReadsEveryRecordIntoTheMapsVariables) {
  Map m;
  m.right = 2, m.left = 3, m.up = 4, m.down = 5;
  m.title = "*の家";
  m.exitX = 7, m.exitY = 3;
  m.tile(1, 1, "05").tile(20, 12, "107").tile(4, 6, "45");
  m.warps = {{4, 6, 111, 10, 11}};
  m.people = {{"1", "はじまりの宿", "10", {{5, 5}, {6, 5}}}, {"6", "看板です", "二枚目", {{9, 9}}}};
  m.store = {"2", "", "", {{12, 4}}};
  m.storeFoods = "1,2,3,0,0,0,0,13";
  GameState s = load(m);
  EXPECT_EQ(std::vector<int>({s.map.neighbourRight, s.map.neighbourLeft, s.map.neighbourUp,
                              s.map.neighbourDown}),
            std::vector<int>({2, 3, 4, 5}));
  EXPECT_EQ(s.map.mapTitle, U"*の家");
  EXPECT_EQ(s.map.edgeExitX, 7);
  EXPECT_EQ(s.map.edgeExitY, 3);
  EXPECT_EQ(s.map.monstersOn, 1);
  EXPECT_EQ(s.map.mapMonsters[4], 4);
  EXPECT_EQ(s.map.tileCode[1][1].cell, 5);
  EXPECT_EQ(s.map.tileCode[20][12].cell, 107);
  // warpAt holds the number of the warp record, not the destination; that number then picks the
  // entry in warpMap, warpX and warpY.
  EXPECT_EQ(s.map.warpAt[4][6], 1);
  EXPECT_EQ(s.map.warpMap[1], 111);
  EXPECT_EQ(s.map.warpX[1], 10);
  EXPECT_EQ(s.map.warpY[1], 11);
  EXPECT_EQ(s.map.storeFoods[8], 13);
  // Person slots fill in file order among the entries that register: inn, store, sign.
  EXPECT_EQ(s.map.personKind[1], 1);
  EXPECT_EQ(s.map.personKind[2], 2);
  EXPECT_EQ(s.map.personKind[3], 6);
  // The first index is the text, 1 or 2, and the second the person slot.
  EXPECT_EQ(s.map.personText[1][1], U"はじまりの宿");
  EXPECT_EQ(s.map.personText[2][3], U"二枚目");
  EXPECT_EQ(s.personAt[5][5], 1);
  EXPECT_EQ(s.personAt[12][4], 2);
  EXPECT_EQ(s.personAt[9][9], 3);
  EXPECT_EQ(s.map.personPathX[2][1], 6);
  // The route was given two points; the fixture repeats the last one up to the eighth, so point 8
  // equals point 2.
  EXPECT_EQ(s.map.personPathX[8][1], 6);
  EXPECT_EQ(s.fieldAnimation, 1);
}

// The first entry's texts go into slot 1 even though kind 0 does not use the slot up. The store
// entry has no texts in the file, so when it then takes slot 1 it keeps the ones already there.
// The first entry's route marks no square.
TEST_F(MapFileTest, AFirstEntryOfKindZeroLeavesItsTextsToTheStorePerson) {
  Map m;
  m.people = {{"0", "捨てられた一枚目", "捨てられた二枚目", {{3, 3}}}};
  m.store = {"2", "", "", {{8, 8}}};
  GameState s = load(m);
  EXPECT_EQ(s.map.personKind[1], 2);
  EXPECT_EQ(s.personAt[8][8], 1);
  EXPECT_EQ(s.personAt[3][3], 0);
  EXPECT_EQ(s.map.personText[1][1], U"捨てられた一枚目");
}

TEST_F(MapFileTest, KindsRegisterByTheirValue) {
  struct Case {
    std::string kind;
    // Whether the entry takes a slot. The kind is the number the text starts with, so "3人" counts
    // as 3, while 0 and an empty text leave the map without people.
    bool registers;
  } cases[] = {{"12", true}, {"18", true}, {"0", false}, {"", false}, {"3人", true}};
  for (const auto& c : cases) {
    Map m;
    m.people = {{c.kind, "", "", {{4, 4}}}};
    GameState s = load(m);
    EXPECT_EQ(s.personAt[4][4], c.registers ? 1 : 0) << c.kind;
    EXPECT_EQ(s.fieldAnimation, c.registers ? 1 : -1) << c.kind;
    EXPECT_EQ(s.map.personKind[1], c.registers ? std::stoi(c.kind) : 0) << c.kind;
  }
}

// The line has 22 fields here, and the last code takes all of "83,84,85". Its cell comes from the
// leading number, 83, which is a wall, but its encounter weight comes from the last digit of the
// whole text, so it is 5 and not 3.
TEST_F(MapFileTest, TheTwentiethCodeIsTheRestOfTheLine) {
  Map m;
  m.tile(20, 2, "83,84,85");
  GameState s = load(m);
  EXPECT_EQ(s.map.tileCode[20][2].cell, 83);
  EXPECT_EQ(maps::tileClass(s.map.tileCode[20][2]), maps::TileClass::wall);
  EXPECT_EQ(battle::encounterWeight(s.map.tileCode[20][2]), 5);
}

TEST_F(MapFileTest, TileCodesThatStartWithANumberAreRead) {
  Map m;
  m.tile(1, 1, " 84").tile(2, 1, "7a").tile(3, 1, "+5").tile(4, 1, ".5");
  GameState s = load(m);
  EXPECT_EQ(s.map.tileCode[1][1].cell, 84);
  EXPECT_EQ(maps::tileClass(s.map.tileCode[1][1]), maps::TileClass::wall);
  EXPECT_EQ(s.map.tileCode[2][1].cell, 7);
  EXPECT_EQ(s.map.tileCode[2][1].lastDigit, 0);
  EXPECT_EQ(s.map.tileCode[3][1].cell, 5);
  EXPECT_EQ(s.map.tileCode[4][1].value, 0.5);
}

// A warp record that marks no square is never taken, whatever it leads to.
TEST_F(MapFileTest, AWarpOffTheMapMayLeadAnywhere) {
  Map m;
  // Both squares have column 0, so neither record marks one. An arrival in column 9 without a row
  // is refused for a warp that can be taken, but it passes here.
  m.warps = {{0, 0, 0, 9, 0}, {0, 5, 3, 9, 0}};
  GameState s = load(m);
  EXPECT_EQ(s.map.warpX[2], 9);
}

TEST_F(MapFileTest, TheLaterWarpWinsItsSquare) {
  Map m;
  m.warps = {{6, 6, 2, 1, 1}, {6, 6, 3, 1, 1}};
  GameState s = load(m);
  EXPECT_EQ(s.map.warpAt[6][6], 2);
  // The first record is still stored; only its mark on the square is replaced. This 2 is a map
  // number, the one above a record number.
  EXPECT_EQ(s.map.warpMap[1], 2);
}

TEST_F(MapFileTest, AMapWithoutMonstersMayLeaveItsSlotsEmpty) {
  Map m;
  // The leading 0 says the map has no monsters, so empty and blank slots pass. The 34 in the last
  // slot is the highest monster number accepted.
  m.monsters = "0,\"\",\"0\",\" \",\"34\"";
  GameState s = load(m);
  EXPECT_EQ(s.map.mapMonsters[2], 0);
  EXPECT_EQ(s.map.mapMonsters[4], 34);
}

// Many codes sit on either side of a class border: 30 is ground and 31 a door, 39 ground and 40 a
// warp, 82 rough and 83 a wall, 100 a wall and 101 a warp again. Moving such a border by one shows
// up as a wrong class.
TEST(TileClassTest, CodesFallIntoTheirClasses) {
  using maps::TileClass;
  struct Case {
    const char32_t* code;
    TileClass c;
    // The last digit of the code, so 59 weighs 9 and 100 weighs 0; a text that does not end in a
    // digit, like 7a, weighs 0.
    int weight;
  } cases[] = {
      {U"5", TileClass::ground, 5},       {U"05", TileClass::ground, 5},
      {U"30", TileClass::ground, 0},      {U"31", TileClass::door, 1},
      {U"35", TileClass::door, 5},        {U"39", TileClass::ground, 9},
      {U"40", TileClass::warpGround, 0},  {U"59", TileClass::warpGround, 9},
      {U"60", TileClass::ground, 0},      {U"74", TileClass::rough1, 4},
      {U"75", TileClass::rough2, 5},      {U"76", TileClass::ground, 6},
      {U"80", TileClass::rough3, 0},      {U"82", TileClass::rough3, 2},
      {U"83", TileClass::wall, 3},        {U"100", TileClass::wall, 0},
      {U"101", TileClass::warpGround, 1}, {U"105", TileClass::warpGround, 5},
      {U"", TileClass::ground, 0},        {U"7a", TileClass::ground, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(maps::tileClass(maps::tileCodeOf(c.code)), c.c) << base::toUtf8(c.code);
    EXPECT_EQ(battle::encounterWeight(maps::tileCodeOf(c.code)), c.weight) << base::toUtf8(c.code);
  }
}

TEST_F(MapFileTest, BrokenMapFilesNameTheFileAndTheLine) {
  auto withLine = [](int line, std::string replacement) {
    return [line, replacement](std::string text) {
      std::size_t start = 0;
      for (int k = 1; k < line; ++k) start = text.find('\n', start) + 1;
      return text.replace(start, text.find('\n', start) - start, replacement);
    };
  };
  // Has five entries that need a slot. In file order the first person gets slot 1, the store slot
  // 2 and the next two people 3 and 4, so the one at (5, 5) finds none left.
  Map five;
  five.people = {{"3", "", "", {{2, 2}}},
                 {"3", "", "", {{3, 3}}},
                 {"3", "", "", {{4, 4}}},
                 {"3", "", "", {{5, 5}}}};
  five.store = {"2", "", "", {{6, 6}}};
  struct Case {
    std::string name;
    std::function<std::string(std::string)> change;
    // Compared whole, so it fixes the file, the line and the quoted value. For 120.6x the leading
    // number 120.6 rounds to 121, which is past 120, yet the message quotes the text as written.
    std::string message;
  } cases[] = {
      {"short neighbours", withLine(1, "1,2,3"),
       "MAP1/MAP7.DAT line 1: expected the neighbours (4 fields), found 3"},
      {"long neighbours", withLine(1, "1,2,3,4,5"),
       "MAP1/MAP7.DAT line 1: expected the neighbours (4 fields), found more"},
      {"short tile line", withLine(7, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
       "MAP1/MAP7.DAT line 7: expected 20 tile codes, found 18"},
      {"letters for a tile code", withLine(7, "0,0,zz,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
       "MAP1/MAP7.DAT line 7: expected a number as tile code 3, found \"zz\""},
      {"letters for the last tile code", withLine(16, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,a5"),
       "MAP1/MAP7.DAT line 16: expected a number as tile code 20, found \"a5\""},
      {"an empty tile code", withLine(5, ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
       "MAP1/MAP7.DAT line 5: expected a number as tile code 1, found \"\""},
      {"warp off the map", withLine(17, "21,1,2,1,1"),
       "MAP1/MAP7.DAT line 17: expected a column from 0 to 20 in warp 1, found 21"},
      {"arrival column off the map", withLine(18, "1,1,2,21,1"),
       "MAP1/MAP7.DAT line 18: expected a column from 0 to 20 in warp 2, found 21"},
      {"arrival row off the map", withLine(17, "1,1,2,1,13"),
       "MAP1/MAP7.DAT line 17: expected a row from 0 to 12 in warp 1, found 13"},
      {"edge arrival without a row", withLine(3, "7,0"),
       "MAP1/MAP7.DAT line 3: expected a row from 1 to 12 with the arrival column 7 in the edge "
       "exit, found 0"},
      {"warp arrival without a row", withLine(19, "4,6,2,9,0"),
       "MAP1/MAP7.DAT line 19: expected a row from 1 to 12 with the arrival column 9 in warp 3, "
       "found 0"},
      {"chest square off the map", withLine(21, "1,-1,5"),
       "MAP1/MAP7.DAT line 21: expected a row from 0 to 12 in chest 1, found -1"},
      {"chest row past the table", withLine(22, "1,1,101"),
       "MAP1/MAP7.DAT line 22: expected a chest-table row from 0 to 100, found 101"},
      {"chest row below the table", withLine(26, "1,1,-1"),
       "MAP1/MAP7.DAT line 26: expected a chest-table row from 0 to 100, found -1"},
      {"food number past the table", withLine(29, "\"2\",1,2,3,4,5,6,7,32"),
       "MAP1/MAP7.DAT line 29: expected a food number from 0 to 31, found 32"},
      {"negative food number", withLine(29, "\"2\",-1,0,0,0,0,0,0,0"),
       "MAP1/MAP7.DAT line 29: expected a food number from 0 to 31, found -1"},
      {"route off the map", withLine(28, "1,13,1,1,1,1,1,1,1,1,1,1,1,1,1,1"),
       "MAP1/MAP7.DAT line 28: expected a row from 0 to 12 in the route of person entry 1, found "
       "13"},
      {"tile code past the sheet", withLine(8, "0,0,0,121,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
       "MAP1/MAP7.DAT line 8: expected a tile code from 0 to 120 as tile code 4, found \"121\""},
      {"tile code that rounds past the sheet",
       withLine(16, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,120.6x"),
       "MAP1/MAP7.DAT line 16: expected a tile code from 0 to 120 as tile code 20, found "
       "\"120.6x\""},
      {"negative tile code", withLine(5, "-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
       "MAP1/MAP7.DAT line 5: expected a tile code from 0 to 120 as tile code 1, found \"-1\""},
      {"person kind past every number", withLine(27, "\"3000000000\",\"\",\"\""),
       "MAP1/MAP7.DAT line 27: expected a person kind from 1 to 18 (or 0 for none) in person "
       "entry 1, found \"3000000000\""},
      {"person kind without pictures", withLine(29, "\"19\",0,0,0,0,0,0,0,0"),
       "MAP1/MAP7.DAT line 29: expected a person kind from 1 to 18 (or 0 for none) in the store "
       "entry, found \"19\""},
      {"person kind between two", withLine(27, "\"2.5\",\"\",\"\""),
       "MAP1/MAP7.DAT line 27: expected a person kind from 1 to 18 (or 0 for none) in person "
       "entry 1, found \"2.5\""},
      {"negative person kind", withLine(27, "\"-2\",\"\",\"\""),
       "MAP1/MAP7.DAT line 27: expected a person kind from 1 to 18 (or 0 for none) in person "
       "entry 1, found \"-2\""},
      {"monster past the last", withLine(4, "1,\"1\",\"35\",\"3\",\"4\""),
       "MAP1/MAP7.DAT line 4: expected a monster number from 1 to 34 in monster slot 2, found "
       "\"35\""},
      {"monster number past every number", withLine(4, "1,\"1\",\"2\",\"3\",\"99999999999\""),
       "MAP1/MAP7.DAT line 4: expected a monster number from 1 to 34 in monster slot 4, found "
       "\"99999999999\""},
      {"monster number with a fraction", withLine(4, "1,\"2.5\",\"2\",\"3\",\"4\""),
       "MAP1/MAP7.DAT line 4: expected a monster number from 1 to 34 in monster slot 1, found "
       "\"2.5\""},
      {"negative monster number", withLine(4, "1,\"1\",\"2\",\"-3\",\"4\""),
       "MAP1/MAP7.DAT line 4: expected a monster number from 1 to 34 in monster slot 3, found "
       "\"-3\""},
      {"cut after the tiles",
       [](std::string t) { return t.substr(0, t.find("\n0,0,0,0,0\n") + 1); },
       "MAP1/MAP7.DAT line 16: expected warp 1 (5 fields), found the end of the file"},
  };
  for (const auto& c : cases) {
    install.writeData("MAP1/MAP7.DAT", c.change(Map().text()));
    try {
      maps::loadMap(install.appDir() + "MAP1/", 7);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const base::DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.name;
    }
  }

  // Four people fill the slots; a fifth entry of any kind cannot be stored.
  five.writeTo(install, 8);
  EXPECT_THROW(maps::loadMap(install.appDir() + "MAP1/", 8), base::DataError);
  EXPECT_THROW(maps::loadMap(install.appDir() + "MAP1/", 99), base::DataError);  // no such file
}

}  // namespace
