// The field's keys, its one-second timer and the walking people.
#include <gtest/gtest.h>

#include "field/commands.h"
#include "field/field_timer.h"
#include "field_fixture.h"
#include "world/rpgw.h"

namespace {

using field_fixture::FieldGame;
using field_fixture::Map;

struct KeysTimerTest : ::testing::Test {
  world::Game& g() { return f.game(); }
  world::Rpgw& w() { return f.rpgw(); }
  std::vector<std::string>& log() { return f.t.windows.log; }
  FieldGame f;
};

TEST_F(KeysTimerTest, TheKeyTableActsByCode) {
  struct Case {
    int code;
    int dx, dy;
    std::string logged;
  } cases[] = {
      {37, -1, 0, ""},
      {39, 1, 0, ""},
      {38, 0, -1, ""},
      {40, 0, 1, ""},
      {35, 0, 0, "help contents"},
      {77, 0, 0, "help topic 1002"},
      {109, 0, 0, "help topic 1002"},
      {211, 0, 0, "help topic 1002"},
      {65, 0, 0, ""},
      {13, 0, 0, ""},
  };
  for (const auto& c : cases) {
    FieldGame t;
    t.enter(Map(), 7, 5, 5);
    t.t.windows.log.clear();
    t.game().fieldPaused = 0;
    t.rpgw().userKey(c.code);
    EXPECT_EQ(t.game().heroX, 5 + c.dx) << c.code;
    EXPECT_EQ(t.game().heroY, 5 + c.dy) << c.code;
    std::vector<std::string> help;
    for (const auto& line : t.t.windows.log)
      if (line.starts_with("help")) help.push_back(line);
    EXPECT_EQ(help,
              c.logged.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.logged})
        << c.code;
    if (!c.logged.empty()) {
      EXPECT_EQ(t.game().fieldPaused, -1) << c.code;
    }
  }
}

TEST_F(KeysTimerTest, QF2AndTheAtSignKeyOpenTheQuitOptions) {
  for (int code : {81, 113, 192}) {
    FieldGame t;
    t.enter(Map(), 7, 5, 5);
    t.rpgw().userKeyUp(code);
    t.rpgw().setFocus("Command2");
    t.t.windows.then("endw", [&](base::Form& endw) {
      EXPECT_EQ(t.game().commandOpen, 1);
      endw.userClick("Command2");
    });
    t.rpgw().userKey(code);
    EXPECT_EQ(t.t.windows.opened, std::vector<std::string>{"endw"}) << code;
    EXPECT_EQ(t.game().commandOpen, 0);
    EXPECT_EQ(t.rpgw().focus(), "Command2");  // a shortcut leaves the focus where it was
  }
}

TEST_F(KeysTimerTest, HoldingAKeyMovesOneSquare) {
  f.enter(Map(), 7, 5, 5);
  w().userKeyUp(39);
  w().userKeyDown(39);
  w().userKeyDown(39);
  w().userKeyDown(39);
  EXPECT_EQ(g().heroX, 6);
  w().userKeyUp(39);
  w().userKeyDown(39);
  EXPECT_EQ(g().heroX, 7);
}

TEST_F(KeysTimerTest, TheFirstKeyOfTheAdventureMovesTheHero) {
  // The player picked the slot and pressed both OK buttons with the mouse: no key went before.
  f.enter(Map(), 7, 5, 5);
  w().userKeyDown(39);
  EXPECT_EQ(g().heroX, 6);
}

TEST_F(KeysTimerTest, TheNameBoxAndTheSlotListKeepTheirKeysFromTheField) {
  // End in the name box moves its cursor; elsewhere on the title screen it opens the help.
  for (const char* focus : {"Text1", "List1"}) {
    w().setFocus(focus);
    for (int code : {35, 37, 77}) w().userKey(code);
  }
  EXPECT_TRUE(log().empty());
  w().setFocus("Option2");
  w().userKey(35);
  EXPECT_EQ(log(), std::vector<std::string>{"help contents"});
}

TEST_F(KeysTimerTest, OnTheTitleScreenOnlyTheHelpKeyActs) {
  f.t.windows.log.clear();
  for (int code : {37, 37, 77, 81, 83, 66, 35}) f.rpgw().userKey(code);
  EXPECT_EQ(f.t.windows.log, std::vector<std::string>{"help contents"});
}

TEST_F(KeysTimerTest, TheMapButtonOpensTheMapTopicAndGivesTheFocusBack) {
  f.enter(Map(), 7, 5, 5);
  w().setFocus("Command1");
  w().userClick("Command1");
  EXPECT_EQ(log().back(), "help topic 1002");
  EXPECT_EQ(g().fieldPaused, -1);
  EXPECT_EQ(w().focus(), "button1");
}

struct WalkerTest : KeysTimerTest {
  // One walker in slot 1; the timer gives it a turn every fourth tick, the first at the first.
  void enterWith(field_fixture::Route route, int heroX = 15, int heroY = 10) {
    Map m;
    m.people = {{"3", "", "", std::move(route)}};
    f.enter(m, 7, heroX, heroY);
  }
  void tick(int n = 1) { f.t.windows.advance(1000 * n); }
  std::pair<int, int> at() {
    int p = g().personPoint[1];
    return {g().map.personPathX[p][1], g().map.personPathY[p][1]};
  }
};

TEST_F(WalkerTest, APersonStepsOnePointAtItsTurnAndSlidesOver) {
  enterWith({{4, 4}, {5, 4}, {6, 4}, {6, 5}, {5, 5}, {4, 5}, {4, 5}, {4, 4}});
  f.t.windows.presents = 0;
  tick();
  EXPECT_EQ(at(), (std::pair{5, 4}));
  EXPECT_EQ(g().personAt[4][4], 0);
  EXPECT_EQ(g().personAt[5][4], 1);
  EXPECT_EQ(f.t.windows.presents, 4);
  tick(3);
  EXPECT_EQ(at(), (std::pair{5, 4}));  // the other three turns belong to empty slots
  tick();
  EXPECT_EQ(at(), (std::pair{6, 4}));
}

TEST_F(WalkerTest, TwoEqualPointsMakeThePersonPauseForATurn) {
  enterWith({{4, 4}, {4, 4}, {5, 4}});
  f.t.windows.presents = 0;
  tick();
  EXPECT_EQ(g().personPoint[1], 2);
  EXPECT_EQ(g().personAt[4][4], 1);
  EXPECT_EQ(f.t.windows.presents, 0);
  tick(4);
  EXPECT_EQ(at(), (std::pair{5, 4}));
}

TEST_F(WalkerTest, APersonNeverWalksOntoTheHero) {
  enterWith({{4, 4}, {5, 4}}, 5, 4);
  tick();
  EXPECT_EQ(g().personPoint[1], 1);
  EXPECT_EQ(g().personAt[4][4], 1);
  w().userKeyUp(40);
  w().userKeyDown(40);  // the hero steps aside
  tick(4);
  EXPECT_EQ(at(), (std::pair{5, 4}));
}

TEST_F(WalkerTest, NobodyStepsWhileAnotherWindowIsActiveAndTheFieldIsRedrawnAfter) {
  enterWith({{4, 4}, {5, 4}});
  base::Form message("textw");
  f.t.windows.modalStack.push_back(&message);
  tick(5);
  EXPECT_EQ(g().personPoint[1], 1);
  EXPECT_EQ(g().fieldPaused, -1);
  EXPECT_TRUE(g().wasInactive);
  f.t.windows.modalStack.pop_back();

  // The covered map shows its kept image, the bare ground, until the next tick redraws it all.
  auto& box = w()["mapw"].picture;
  box.repaint();
  int heroPixel = 32 * 14 + 16 + (32 * 9 + 16) * box.width();
  ASSERT_EQ(box.screen()[static_cast<std::size_t>(heroPixel)],
            box.kept()[static_cast<std::size_t>(heroPixel)]);
  int turn = g().personTurn;
  tick();
  EXPECT_EQ(g().fieldPaused, 0);
  EXPECT_FALSE(g().wasInactive);
  EXPECT_NE(box.screen(), box.kept());
  EXPECT_EQ(g().personTurn, turn % 4 + 1);
}

}  // namespace

namespace {

// Every command names the pad or button that offers it, and a command sent without a key or a
// click (as a bot sends it) acts like the key.
TEST_F(KeysTimerTest, CommandsComeFromTheirControlsAndActWithoutAKey) {
  for (int i = 0; i < world::commandCount; ++i) {
    const auto c = static_cast<world::Command>(i);
    EXPECT_TRUE(w().has(world::controlOf(c))) << world::controlOf(c);
    EXPECT_EQ(world::commandOfControl(world::controlOf(c)), c) << world::controlOf(c);
  }
  EXPECT_EQ(world::commandOfControl("Command10"), std::nullopt);
  EXPECT_EQ(field::commandForKey(98), world::Command::crests);
  EXPECT_EQ(field::commandForKey(65), std::nullopt);

  f.enter(Map(), 7, 5, 5);
  ASSERT_TRUE(w().view.offers(world::Command::walkRight));
  field::perform(g(), world::Command::walkRight, field::From::key);
  EXPECT_EQ(g().heroX, 6);
  field::perform(g(), world::Command::map, field::From::key);
  EXPECT_EQ(log().back(), "help topic 1002");
}

}  // namespace
