// Key doors, the door of the adventure and the crest window.
#include <gtest/gtest.h>

#include <algorithm>

#include "events/events.h"
#include "events_fixture.h"
#include "field/commands.h"
#include "field/field_timer.h"

namespace {

using base::Text;
using events_fixture::EventGame;
using events_fixture::Shown;

// The fixture's mixer keeps its calls as text, and the door sound is found by its exact entry.
// Callers clear the list just before the step, so that a sound from entering the map cannot count.
bool played22(EventGame& t) {
  auto& calls = t.f.t.mixer.calls;
  return std::find(calls.begin(), calls.end(), "openWave 22.wav") != calls.end();
}

// Doors 31, 32 and 33 want at least key 1, 2 and 3. With 5, 3 and 1 in the bag, door 32 opens and
// names key 3. At door 33 the search stops at the empty slot, so the key 3 behind it is missed.
// Door 34 refuses even a hero who holds all four keys.
TEST(EventsDoorsTest, AKeyDoorOpensForItsKeyOrABetterOneAndNamesTheKeyUsed) {
  struct Case {
    std::string code;
    std::array<world::I2, 9> bag;
    bool passes;
    Shown said;
  } cases[] = {
      {"31", {0, 2}, true, {U"銀の鍵の扉", {U"たろうは、金の鍵を使った"}}},
      {"31", {0, 1}, true, {U"銀の鍵の扉", {U"たろうは、銀の鍵を使った"}}},
      {"32", {0, 5, 3, 1}, true, {U"金の鍵の扉", {U"たろうは、魔法の鍵を使った"}}},
      {"32", {0, 1}, false, {U"金の鍵の扉", {U"金の鍵がなければ通れません"}}},
      {"33", {0, 1, 0, 3}, false, {U"魔法の鍵の扉", {U"魔法の鍵がなければ通れません"}}},
      {"34", {0, 1, 2, 3, 4}, false, {U"鍵の扉", {U"鍵がなければ通れません"}}},
  };
  for (const auto& c : cases) {
    EventGame t;
    field_fixture::Map m;
    // The hero enters at (5, 5), so the door is the square that bump() steps onto.
    m.tile(6, 5, c.code);
    t.enter(m);
    t.game().itemBag = c.bag;
    t.thenRead();
    t.f.t.mixer.calls.clear();
    t.bump();
    ASSERT_EQ(t.shown.size(), 1u) << c.code;
    EXPECT_EQ(t.shown[0], c.said) << c.code;
    // An open door lets the same step go through to column 6; a refusal leaves the hero at 5.
    EXPECT_EQ(t.game().heroX, c.passes ? 6 : 5) << c.code;
    EXPECT_EQ(played22(t), c.passes) << c.code;
    // Keys are never used up.
    EXPECT_EQ(t.game().itemBag, c.bag) << c.code;
  }
}

// Each crest has its own place from 1 to 3. The first row lacks only 25, and two crests out of
// three are not enough.
TEST(EventsDoorsTest, TheDoorOfTheAdventureWantsAllThreeCrests) {
  struct Case {
    std::array<world::I2, 4> crests;
    bool passes;
    std::vector<Text> pages;
  } cases[] = {
      {{0, 24, 0, 26}, false, {U"たろうよ、３つの紋章を集めてくるのじゃ"}},
      {{0, 24, 25, 26},
       true,
       {U"たろうよ、よくぞ３つの紋章を集めたな", U"ここを通り、最後の導師のもとへ行くのじゃ"}},
  };
  for (const auto& c : cases) {
    EventGame t;
    field_fixture::Map m;
    m.tile(6, 5, "35");
    t.enter(m);
    t.game().crests = c.crests;
    t.thenRead();
    t.f.t.mixer.calls.clear();
    t.bump();
    ASSERT_EQ(t.shown.size(), 1u);
    EXPECT_EQ(t.shown[0], (Shown{U"冒険の扉", c.pages}));
    EXPECT_EQ(t.game().heroX, c.passes ? 6 : 5);
    EXPECT_EQ(played22(t), c.passes);
  }
}

// A crest keeps its line whatever else is missing: 25 sits in place 2 and prints on the second
// line, between two blank ones.
TEST(EventsDoorsTest, TheCrestWindowListsTheCrestsInOrderWithEmptyLinesForTheMissing) {
  EventGame t;
  t.enter(field_fixture::Map());
  t.game().crests = {0, 0, 25, 0};
  std::vector<Text> lines;
  // The checks run inside the window's script because commandOpen is 1 only while the window is
  // up.
  t.windows().then("monw", [&](base::Form& monw) {
    lines = monw["mado"].picture.printedLines();
    EXPECT_EQ(t.game().commandOpen, 1);
    EXPECT_EQ(monw.width, 1305);
    EXPECT_EQ(monw.height, 2450);
    monw.userClick("Command1");
  });
  t.rpgw().setFocus("Command4");
  t.rpgw().userClick("Command4");
  EXPECT_EQ(lines, (std::vector<Text>{U"", U"勇気の紋章", U""}));
  EXPECT_EQ(t.game().commandOpen, 0);
  EXPECT_EQ(t.rpgw().focus(), "button1");

  // Its key opens the same window (B, keypad 2) and leaves the focus where it was.
  for (int code : {66, 98, 186}) {
    t.windows().thenClick("monw", "Command1");
    // Set away from button1, so that a focus moved by the key would be noticed.
    t.rpgw().setFocus("Command6");
    t.game().keyReleased = -1;
    field::fieldKey(t.game(), code);
    EXPECT_EQ(t.windows().opened.back(), "monw") << code;
    EXPECT_EQ(t.rpgw().focus(), "Command6") << code;
  }
  // One opening by the button and three by the keys.
  EXPECT_EQ(std::count(t.windows().opened.begin(), t.windows().opened.end(), "monw"), 4);
}

// With all places at 0 the window prints a sentence in place of three blank lines.
TEST(EventsDoorsTest, TheCrestWindowWithoutCrestsSaysNoneHasBeenFoundYet) {
  EventGame t;
  t.enter(field_fixture::Map());
  t.game().crests = {0, 0, 0, 0};
  std::vector<Text> lines;
  t.windows().then("monw", [&](base::Form& monw) {
    lines = monw["mado"].picture.printedLines();
    monw.userClick("Command1");
  });
  t.rpgw().userClick("Command4");
  EXPECT_EQ(lines, (std::vector<Text>{U"紋章は、", U"まだ", U"見つけて", U"いません。"}));
}

}  // namespace
