// The hero's steps: edges, warps, walls, people, rough ground and doors, the completed step,
// the map change with its music, and the beginning of an adventure with its status lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/data_error.h"
#include "field/movement.h"
#include "field_fixture.h"
#include "maps/status_lines.h"
#include "world/rpgw.h"

namespace {

using field_fixture::FieldGame;
using field_fixture::Map;

// Gives each test one running field game in f. Tests that walk the hero through a table of cases
// build a FieldGame of their own for each case instead, so the position, step count and mixer
// calls of one case cannot leak into the next.
struct StepTest : ::testing::Test {
  world::Game& g() { return f.game(); }
  // A step is a click on a direction pad: button1 goes left, button2 right, button3 up (y falls)
  // and button4 down.
  void step(const char* pad) { f.rpgw().userClick(pad); }
  std::vector<std::string>& calls() { return f.t.mixer.calls; }
  // The effects loaded since the calls were last cleared, in order.
  std::vector<std::string> effectsLoaded() {
    // Reads effects from the mixer's openWave calls, leaving out the four map tunes; substr(9)
    // cuts off "openWave ", so "openWave 7.wav" becomes "7.wav". Only loading is noticed, so an
    // effect played again without a new load would not appear.
    std::vector<std::string> out;
    for (const auto& c : calls())
      if (c.starts_with("openWave ") && c != "openWave fbgm.wav" && c != "openWave vbgm.wav" &&
          c != "openWave hbgm.wav" && c != "openWave dbgm.wav")
        out.push_back(c.substr(9));
    return out;
  }
  FieldGame f;
};

// The exit belongs to the map being left. With exit 0, 0 the hero leaves (1, 5) to the left and
// comes in at x 20 with his y kept; with exit 7, 3 he arrives exactly there.
TEST_F(StepTest, LeavingOverAnEdgeArrivesAtTheOppositeEdgeOrAtTheEdgeExit) {
  struct Case {
    int exitX, exitY;
    int arriveX, arriveY;
  } cases[] = {{0, 0, 20, 5}, {7, 3, 7, 3}};
  for (const auto& c : cases) {
    FieldGame t;
    Map here;
    here.left = 8;
    here.exitX = c.exitX;
    here.exitY = c.exitY;
    here.title = "ここ";
    Map there;
    there.title = "となり";
    there.writeTo(t.t.install, 8);
    t.enter(here, 7, 1, 5);
    // Far above the one step taken, so a stepCount of 0 below means the step was not counted,
    // rather than counted and then restarted by a roll.
    t.game().encounterSteps = 20;
    // Entering the map makes mixer calls too; they are dropped so that the checks see those of the
    // step alone.
    t.t.mixer.calls.clear();
    t.rpgw().userClick("button1");
    EXPECT_EQ(t.game().mapNo, 8);
    EXPECT_EQ(t.game().heroX, c.arriveX);
    EXPECT_EQ(t.game().heroY, c.arriveY);
    EXPECT_EQ(t.game().heroAt[c.arriveX][c.arriveY], 1);
    EXPECT_EQ(t.rpgw().caption, U"ミルカドラ１  ：となり");
    // No slide, no count, no footstep for a step over the edge.
    EXPECT_EQ(t.game().stepCount, 0);
    EXPECT_EQ(t.t.windows.presents, 0);
    EXPECT_EQ(std::count(t.t.mixer.calls.begin(), t.t.mixer.calls.end(), "play 2 wave 0 loops 0"),
              0);
    EXPECT_TRUE(t.game().sound.lastEffect.empty());
  }
}

// The hero starts on each border of the field, which runs from 1 to 20 across and 1 to 12 down,
// and steps outwards. The whole message is compared, so the file, the line and the word for the
// edge are all fixed by this test.
TEST_F(StepTest, AnEdgeWithoutANeighbourIsAnErrorOfTheMapFile) {
  struct Case {
    const char* pad;
    int x, y;
    const char* edge;
  } cases[] = {{"button1", 1, 5, "left"},
               {"button2", 20, 5, "right"},
               {"button3", 5, 1, "upper"},
               {"button4", 5, 12, "lower"}};
  for (const auto& c : cases) {
    FieldGame t;
    t.enter(Map(), 7, c.x, c.y);  // every neighbour 0
    try {
      t.rpgw().userClick(c.pad);
      // Reached only when nothing was thrown; it records the failure and lets the remaining edges
      // still be tried.
      ADD_FAILURE() << c.edge << ": the hero walked off";
    } catch (const base::DataError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("MAP1/MAP7.DAT line 1: the hero can walk off "
                                                   "the ") +
                                           c.edge + " edge, but its neighbour is 0 (no map)");
    }
    EXPECT_EQ(t.game().mapNo, 7) << c.edge;  // never "0", which a save could not load again
  }
}

// A neighbour or a warp that leads to a map file nobody shipped: the error names the missing file
// and the map the hero came from, and how.
TEST_F(StepTest, AMissingMapIsToldWithTheMapThatLeadsToIt) {
  struct Case {
    const char* pad;
    bool byWarp;
    const char* way;
  } cases[] = {{"button1", false, "its edge"}, {"button2", true, "a warp or a door"}};
  for (const auto& c : cases) {
    FieldGame t;
    Map here;
    // Set in both cases, but only the hero who starts at x 1 can use it; the warp case starts at x
    // 5 and steps right onto (6, 5), so there the warp alone leads to map 42.
    here.left = 42;  // no MAP42.DAT
    if (c.byWarp) {
      here.tile(6, 5, "45");  // warp ground
      // A warp lists its own square, then the map it leads to and the square of arrival: from (6,
      // 5) to map 42 at (3, 3).
      here.warps.push_back({6, 5, 42, 3, 3});
    }
    t.enter(here, 7, c.byWarp ? 5 : 1, 5);
    try {
      t.rpgw().userClick(c.pad);
      ADD_FAILURE() << c.way << ": the hero arrived on a missing map";
    } catch (const base::DataError& e) {
      EXPECT_NE(std::string(e.what()).find("MAP42.DAT"), std::string::npos) << e.what();
      EXPECT_NE(
          std::string(e.what()).find(std::string("(the hero came from MAP7.DAT by ") + c.way + ")"),
          std::string::npos)
          << e.what();
    }
  }
}

// Each code is put on (6, 5) and the hero steps right onto it from (5, 5). The codes with halves
// sit next to a limit: 100.5 stays a wall, where rounding up to 101 would let him in, and 35.5 is
// open, where cutting it to 35 would make it a locked door. 82.5 lies between the rough ground 82
// and the wall 83 and is neither.
TEST_F(StepTest, SquaresActByTheirClass) {
  struct Case {
    const char* code;
    bool entered;
  } cases[] = {{"45", true},
               {"60", true},
               {"101", true},
               {"100", false},
               {"83", false},
               {"31", false},
               {"35", false},
               // The step compares the code's value itself, not a rounded one.
               {"59.5", true},
               {"100.5", false},
               {"35.5", true},
               {"82.5", true}};
  for (const auto& c : cases) {
    FieldGame t;
    Map m;
    m.tile(6, 5, c.code);
    t.enter(m, 7, 5, 5);
    // A door without its key tells why it stays shut.
    if (std::string(c.code) == "31" || std::string(c.code) == "35")
      t.t.windows.thenClick("textw", "push");
    t.rpgw().userClick("button2");
    EXPECT_EQ(t.game().heroX, c.entered ? 6 : 5) << c.code;
    // Codes 45 and 101 are warp ground, but this map lists no warps, so entering them leaves the
    // hero on map 7.
    EXPECT_EQ(t.game().mapNo, 7) << c.code;
    // The mark of the hero must move with him: the old square is cleared after a completed step
    // and kept after a refused one.
    EXPECT_EQ(t.game().heroAt[5][5], c.entered ? 0 : 1) << c.code;
  }
}

TEST_F(StepTest, AWarpCarriesTheHeroAfterTheStepHasEndedOnTheOldMap) {
  Map m;
  m.tile(6, 5, "45");
  // The first entry is a decoy for another square and leads to map 9, which is never written. The
  // warp has to be found by the hero's square, not by its place in the list.
  m.warps = {{1, 1, 9, 1, 1}, {6, 5, 8, 3, 4}};
  Map there;
  there.writeTo(f.t.install, 8);
  f.enter(m, 7, 5, 5);
  g().encounterSteps = 20;
  calls().clear();
  step("button2");
  EXPECT_EQ(g().mapNo, 8);
  EXPECT_EQ(g().heroX, 3);
  EXPECT_EQ(g().heroY, 4);
  // Both fields of the pending map change must be back at 0 once it has been carried out.
  EXPECT_EQ(g().arriveX, 0);
  EXPECT_EQ(g().mapChangeDue, 0);
  // The warp's sound, then the slide and the footstep of the step onto the warp square.
  EXPECT_EQ(effectsLoaded(), (std::vector<std::string>{"7.wav", "18.wav"}));
  // The step onto the warp square is a completed step of the old map, and its count survives the
  // change of map.
  EXPECT_EQ(g().stepCount, 1);
  // The slide onto the warp square was shown before the map changed; a step over an edge presents
  // nothing.
  EXPECT_EQ(f.t.windows.presents, 4);
}

// Between 100 and 101 the warp ground above 100 and the walls below 101 meet: the wall turns the
// hero back, yet the warp is taken.
TEST_F(StepTest, ACodeBetweenTheWallsAndTheWarpsIsBoth) {
  Map m;
  m.tile(6, 5, "100.5");
  m.warps = {{6, 5, 8, 2, 2}};
  Map there;
  there.writeTo(f.t.install, 8);
  f.enter(m, 7, 5, 5);
  step("button2");
  // The same code without a warp in the list only stops the hero, as SquaresActByTheirClass shows;
  // the entry for (6, 5) makes the difference.
  EXPECT_EQ(g().mapNo, 8);
  EXPECT_EQ(g().heroX, 2);
  EXPECT_EQ(g().heroY, 2);
  EXPECT_EQ(g().stepCount, 0);  // the step itself was refused
}

// Kind 3 is a person who talks. The bump opens the conversation and keeps the hero off the square,
// and the warp under the person still carries him to map 8.
TEST_F(StepTest, APersonOnAWarpSquareRefusesTheHeroYetTheWarpIsTaken) {
  Map m;
  m.tile(6, 5, "44");
  m.warps = {{6, 5, 8, 2, 2}};
  m.people = {{"3", "やあ", "またね", {{6, 5}}}};
  Map there;
  there.writeTo(f.t.install, 8);
  f.enter(m, 7, 5, 5);
  // Pushes until the window closes by itself, so the test does not depend on how many pushes the
  // talk takes. It is queued before the step, because the step is what opens the window.
  f.t.windows.then("textw", [](base::Form& w) {
    while (w.isOpen()) w.userClick("push");
  });
  step("button2");
  EXPECT_EQ(g().mapNo, 8);
  EXPECT_EQ(g().heroX, 2);
  EXPECT_EQ(g().heroY, 2);
  EXPECT_EQ(g().stepCount, 0);  // the step itself was refused
}

TEST_F(StepTest, ABumpIntoAPersonStopsTheHeroBeforeIt) {
  Map m;
  m.people = {{"1", "宿", "10", {{6, 5}}}};
  f.enter(m, 7, 5, 5);
  // The replies are used in the order they are queued: iie first, then push for what follows.
  f.t.windows.thenClick("textw", "iie");
  f.t.windows.thenClick("textw", "push");
  step("button2");
  EXPECT_EQ(g().heroX, 5);
  EXPECT_EQ(g().heroAt[5][5], 1);
  // The bump must leave the person's own mark in place, or the hero could walk through on the next
  // step.
  EXPECT_EQ(g().personAt[6][5], 1);
}

// Asks personEvent directly, without a step or a window. Kinds 3, 6 and 10 have no event of their
// own and come out as talk; after the game is cleared the inn's kind 1 gives talkAfterClear, while
// kind 6 still gives talk.
TEST_F(StepTest, PersonKindsChooseTheirEvent) {
  using field::PersonEvent;
  struct Case {
    int kind;
    int cleared;
    PersonEvent event;
  } cases[] = {{12, 0, PersonEvent::trader},       {2, 0, PersonEvent::store},
               {1, 0, PersonEvent::inn},           {8, 0, PersonEvent::lastMaster},
               {6, 0, PersonEvent::talk},          {3, 0, PersonEvent::talk},
               {10, 0, PersonEvent::talk},         {6, 1, PersonEvent::talk},
               {1, 1, PersonEvent::talkAfterClear}};
  // One shared game is enough here, since each case overwrites both fields that it varies.
  for (const auto& c : cases) {
    g().map.personKind[2] = static_cast<world::I2>(c.kind);
    g().gameCleared = static_cast<world::I2>(c.cleared);
    EXPECT_EQ(field::personEvent(g(), 2), c.event) << c.kind << " " << c.cleared;
  }
}

// Code 74 needs passLevel 1, code 75 needs 2, and codes 80 and 82 need 3. Entering sets heroMode
// to one more than the level needed, so 75 with level 2 gives mode 3; a refused step leaves mode
// 1. With -1 the hero gets onto 74, but his mode stays 1.
TEST_F(StepTest, RoughGroundNeedsItsPassLevel) {
  struct Case {
    const char* code;
    int passLevel;
    bool entered;
    int mode;
  } cases[] = {{"74", 0, false, 1},
               {"74", 1, true, 2},
               {"75", 1, false, 1},
               {"75", 2, true, 3},
               {"80", 2, false, 1},
               {"80", 3, true, 4},
               {"82", 3, true, 4},
               // Only a passLevel of exactly 0 turns the hero back from the water.
               {"74", -1, true, 1}};
  for (const auto& c : cases) {
    FieldGame t;
    Map m;
    m.tile(6, 5, c.code);
    t.enter(m, 7, 5, 5);
    t.game().passLevel = static_cast<world::I2>(c.passLevel);
    t.rpgw().userClick("button2");
    EXPECT_EQ(t.game().heroX, c.entered ? 6 : 5) << c.code << " " << c.passLevel;
    EXPECT_EQ(t.game().heroMode, c.mode) << c.code << " " << c.passLevel;
  }
}

TEST_F(StepTest, FootstepsAlternateOnRoughGroundAndLeavingItWalksAgain) {
  Map m;
  m.tile(6, 5, "74").tile(7, 5, "74");
  f.enter(m, 7, 5, 5);
  // Without this level the two squares of 74 would turn the hero back and no rough footstep would
  // be loaded.
  g().passLevel = 1;
  g().encounterSteps = 20;
  calls().clear();
  step("button2");
  step("button2");
  step("button2");  // onto the ordinary ground at (8, 5)
  // The two steps on 74 use different sounds, 9.wav and then 11.wav; the first step on ordinary
  // ground goes back to 18.wav.
  EXPECT_EQ(effectsLoaded(), (std::vector<std::string>{"9.wav", "11.wav", "18.wav"}));
  EXPECT_EQ(g().heroMode, 1);
}

// With a limit of 2 the count goes 1, 2 and then 0: reaching the limit does not restart it, only
// the next completed step does. The refused step into the forest between them changes nothing.
TEST_F(StepTest, CompletedStepsAreCountedAndTheCountRestartsAfterARoll) {
  Map m;
  // Beside (5, 4), where the first step ends, so the second step meets the forest.
  m.tile(6, 4, "84");
  f.enter(m, 7, 5, 5);
  g().encounterSteps = 2;
  step("button3");  // up: (5, 4)
  step("button2");  // right into the forest: refused, not counted
  EXPECT_EQ(g().stepCount, 1);
  step("button4");
  EXPECT_EQ(g().stepCount, 2);
  step("button4");
  EXPECT_EQ(g().stepCount, 0);
  EXPECT_EQ(g().heroAt[5][6], 1);
  EXPECT_EQ(g().heroAt[5][5], 0);
}

// Music changes only on entering a region other than the current one. Map 200 belongs to none, so
// going from 150 to 200 keeps the tune, while 200 to 5 loads the field's; 299 to 301 crosses into
// the region of dbgm.wav.
TEST_F(StepTest, TheMusicFollowsTheRegions) {
  struct Case {
    int from, to;
    std::vector<std::string> music;  // what the map change does to channel 1 (loading stops it too)
  } cases[] = {
      {120, 150, {}}, {150, 250, {"flush 1", "flush 1", "openWave hbgm.wav", "play 1"}},
      {150, 200, {}}, {200, 5, {"flush 1", "flush 1", "openWave fbgm.wav", "play 1"}},
      {5, 3, {}},     {299, 301, {"flush 1", "flush 1", "openWave dbgm.wav", "play 1"}},
  };
  for (const auto& c : cases) {
    FieldGame t;
    Map start;
    start.right = c.to;
    Map next;
    next.writeTo(t.t.install, c.to);
    t.enter(start, c.from, 20, 5);
    t.t.mixer.calls.clear();
    t.rpgw().userClick("button2");
    // Keeps the calls that matter for channel 1 and shortens each play to "play 1", so the wave
    // number and the loops are not compared here.
    std::vector<std::string> music;
    for (const auto& call : t.t.mixer.calls) {
      if (call == "flush 1" || call.ends_with("bgm.wav")) music.push_back(call);
      if (call.starts_with("play 1 ")) music.push_back("play 1");
    }
    EXPECT_EQ(music, c.music) << c.from << " to " << c.to;
    // Follows the hero on every change of map, even when the tune stays the same.
    EXPECT_EQ(t.game().musicMap, c.to);
    // Towns are the maps from 101 to 199. Going from 150 to 250 keeps 150, going from 120 to 150
    // gives 150, and going from 5 to 3 leaves 0, since no town was visited.
    EXPECT_EQ(t.game().lastTownMap,
              c.to > 100 && c.to < 200 ? c.to : (c.from > 100 && c.from < 200 ? c.from : 0));
  }
}

TEST_F(StepTest, BeginningOnAMapInNoRegionPlaysTheOpeningMusicAgain) {
  for (int n : {100, 200, 300, 5, 101}) {
    FieldGame t;
    // Cleared before the map is entered, so that the loading of open.wav at the start-up is not
    // taken for music of the map.
    t.t.mixer.calls.clear();
    t.enter(Map(), n, 5, 5);
    // Stays empty for 100, 200 and 300: nothing is loaded, and the last call plays wave 101 again.
    // Maps 5 and 101 load one file each, which is then played as wave 102.
    std::vector<std::string> expected;
    if (n == 5) expected.push_back("openWave fbgm.wav");
    if (n == 101) expected.push_back("openWave vbgm.wav");
    std::vector<std::string> loaded;
    for (const auto& call : t.t.mixer.calls)
      if (call.starts_with("openWave")) loaded.push_back(call);
    EXPECT_EQ(loaded, expected) << n;
    // open.wav holds slot 1 since the start-up; without a region it plays again from its start.
    EXPECT_EQ(t.t.mixer.calls.back(), n == 100 || n == 200 || n == 300 ? "play 1 wave 101 loops -1"
                                                                       : "play 1 wave 102 loops -1")
        << n;
    EXPECT_EQ(t.game().musicMap, n);
  }
}

TEST_F(StepTest, BeginningTheAdventureTurnsTheTitleScreenIntoTheField) {
  // Set before the adventure begins, as a loaded slot would have it, to see whether beginning on a
  // map overwrites it.
  f.game().lastTownMap = 101;
  Map m;
  // The star in a title stands for the hero's name. The name goes in as it is, with its trailing
  // blank, which the caption below shows.
  m.title = "*の家";
  f.game().heroName = U"たろう ";
  f.enter(m, 7, 4, 6);
  auto& w = f.rpgw();
  for (const char* c : {"ok", "Option1", "Option2", "Option3", "HScroll1", "Label3", "Label8",
                        "Label6", "Label10", "Label12", "Label13", "Text1", "List1"})
    EXPECT_FALSE(w[c].visible) << c;
  for (const char* c :
       {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "mapw"})
    EXPECT_TRUE(w[c].visible) << c;
  for (const char* c : {"button1", "button2", "button3", "button4"}) EXPECT_TRUE(w[c].enabled) << c;
  EXPECT_EQ(w.focus(), "button1");
  EXPECT_TRUE(w["Timer1"].enabled);
  EXPECT_EQ(w.caption, U"ミルカドラ１  ：たろう の家");
  EXPECT_EQ(g().heroAt[4][6], 1);
  // The previous square starts out as the hero's own, not as 0, 0.
  EXPECT_EQ(g().prevX, 4);
  EXPECT_EQ(g().prevY, 6);
  EXPECT_EQ(g().lastTownMap, 101);  // a field map keeps the slot's town

  // The counterpart: beginning on map 113, a town, replaces the 101 that was there.
  FieldGame town;
  town.game().lastTownMap = 101;
  town.enter(Map(), 113, 4, 6);
  EXPECT_EQ(town.game().lastTownMap, 113);
}

// The third line subtracts the experience from levelExp of the next level: at level 3 that is 100
// - 80 = 20. At level 29 the hero has far more than the 5000 needed, and the rest is shown as 0
// instead of a negative number. Level 30 is the highest and gets a message in place of a count.
TEST(StatusLinesTest, TheThreeLinesShowTheHero) {
  struct Case {
    const char32_t* name;
    int level, hp, gold, exp;
    const char32_t *line1, *line2, *line4;
  } cases[] = {
      {U"たろう", 3, 25, 120, 80, U" 主人公：たろう  レベル： 3", U" 体力 ：25/30 所持金：120G",
       U" 次のレベルまであと  20Point"},
      {U"", 1, 20, 0, 0, U" 主人公：  レベル： 1", U" 体力 ：20/20 所持金：0G",
       U" 次のレベルまであと  10Point"},
      {U"あい", 29, 5, 7, 999999, U" 主人公：あい  レベル： 29", U" 体力 ：5/290 所持金：7G",
       U" 次のレベルまであと  0Point"},
      {U"あい", 30, 5, 7, 0, U" 主人公：あい  レベル： 30", U" 体力 ：5/300 所持金：7G",
       U" 最高のレベルに到達しました！"},
  };
  for (const auto& c : cases) {
    testing_support::TestGame t;
    auto& g = t.game;
    // Only the entries the cases read are filled: the highest hp of the hero's own level, and the
    // experience of the level after it.
    g.levelMaxHp[1] = 20, g.levelMaxHp[3] = 30, g.levelMaxHp[29] = 290, g.levelMaxHp[30] = 300;
    g.levelExp[2] = 10, g.levelExp[4] = 100, g.levelExp[30] = 5000;
    g.heroName = c.name;
    g.heroLevel = static_cast<world::I2>(c.level);
    g.heroHp = static_cast<world::I2>(c.hp);
    g.heroGold = c.gold;
    g.heroExp = c.exp;
    maps::showStatus(g);
    EXPECT_EQ(t.rpgw()["Label1"].caption, c.line1);
    EXPECT_EQ(t.rpgw()["Label2"].caption, c.line2);
    EXPECT_EQ(t.rpgw()["Label4"].caption, c.line4);
  }
}

}  // namespace
