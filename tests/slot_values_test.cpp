// Slots edited by hand: every value the game would use as a table row or a square is checked as it
// is read, and a value outside its range is told on its file and line before anything uses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/data_error.h"
#include "belongings/bags.h"
#include "events/events.h"
#include "field/movement.h"
#include "field_fixture.h"
#include "services/save_files.h"
#include "shell/title_screen.h"
#include "support/message_reader.h"

namespace {

using base::Text;
using field_fixture::FieldGame;
using field_fixture::Map;

// A slot the game itself would write: the hero at level 3 on the fixture map 7, food 1 and item 5
// in the bags, and one item chest.
const std::vector<std::string> goodSlot = {
    "\"はなこ \",3,20,40,100,0,1", "\"7\",5,5,\"7\"", "1,0,0,0,0,0,0,0", "5,0,0,0,0,0,0,0", "0,0,0",
};
const std::string goodChests = "2,12,0\n";

std::string slotWith(int line, const std::string& record) {
  std::string out;
  for (int k = 1; k <= 5; ++k) out += (k == line ? record : goodSlot[k - 1]) + "\n";
  return out;
}

struct SlotValueTest : ::testing::Test {
  SlotValueTest() {
    f.enter(Map(), 7, 5, 5);
    g().encounterSteps = 30000;
  }
  world::Game& g() { return f.game(); }
  testing_support::ScriptedWindows& windows() { return f.t.windows; }

  void writeSlot(const std::string& save, const std::string& chests) {
    f.t.install.writeData("DATA1/SAVE3.DAT", save);
    f.t.install.writeData("DATA1/TAKARA3.DAT", chests);
  }
  // The bag windows and the message window as a player closes them.
  void cancelBag() {
    windows().then("itemw", [](base::Form& itemw) { itemw.userClick("Command5"); });
  }
  void eatFirst() {
    windows().then("itemw", [](base::Form& itemw) {
      itemw.userPickRow("List1", 0);
      itemw.userClick("Command1");
      itemw.userClick("Command4");
    });
    readPages();
  }
  void readPages() {
    windows().then("textw", [](base::Form& textw) {
      while (textw.isOpen()) textw.userClick("push");
    });
  }
  // Examines the chest under the hero, which is the last row of the chest table.
  void examineChest() {
    g().map.chestAt[static_cast<std::size_t>(g().heroX)][static_cast<std::size_t>(g().heroY)] =
        g().chestCount;
    readPages();
    events::examine(g(), false);
  }

  FieldGame f;
};

// What the game does next with the value once the slot is continued; an unchecked value reaches
// a table past its end there, which the checked build stops at once.
using Play = void (*)(SlotValueTest&);
void openItems(SlotValueTest& t) {
  t.cancelBag();
  belongings::openItemBag(t.g());
}
void openFoods(SlotValueTest& t) {
  t.cancelBag();
  belongings::openFoodBag(t.g());
}
void eat(SlotValueTest& t) {
  t.eatFirst();
  belongings::openFoodBag(t.g());
}
void step(SlotValueTest& t) {
  field::stepRequest(t.g(), field::Pad::down);
}
void examine(SlotValueTest& t) {
  t.examineChest();
}
void examineThenItems(SlotValueTest& t) {
  t.examineChest();
  openItems(t);
}
void examineThenFoods(SlotValueTest& t) {
  t.examineChest();
  openFoods(t);
}
void nothing(SlotValueTest&) {}

TEST_F(SlotValueTest, AValueNoTableOrSquareHoldsIsToldOnItsLineBeforeItIsUsed) {
  struct Case {
    int line;
    std::string record;
    std::string chests;
    Play play;
    std::string message;
  } cases[] = {
      {4, "99,0,0,0,0,0,0,0", goodChests, openItems,
       "DATA1/SAVE3.DAT line 4: expected an item number from 0 to 31, found 99"},
      {4, "5,-1,0,0,0,0,0,0", goodChests, openItems,
       "DATA1/SAVE3.DAT line 4: expected an item number from 0 to 31, found -1"},
      {3, "40,0,0,0,0,0,0,0", goodChests, openFoods,
       "DATA1/SAVE3.DAT line 3: expected a food number from 0 to 31, found 40"},
      {1, "\"はなこ \",9999,20,40,100,0,1", goodChests, eat,
       "DATA1/SAVE3.DAT line 1: expected a level from 1 to 50, found 9999"},
      {1, "\"はなこ \",-100,20,40,100,0,1", goodChests, step,
       "DATA1/SAVE3.DAT line 1: expected a level from 1 to 50, found -100"},
      {1, "\"はなこ \",,20,40,100,0,1", goodChests, eat,
       "DATA1/SAVE3.DAT line 1: expected a level from 1 to 50, found an empty field"},
      {1, "\"はなこ \",3,20,40,100,0,7", goodChests, nothing,
       "DATA1/SAVE3.DAT line 1: expected a ground mode from 1 to 4, found 7"},
      {2, "\"7\",21,5,\"7\"", goodChests, examine,
       "DATA1/SAVE3.DAT line 2: expected the hero's column from 1 to 20, found 21"},
      {2, "\"7\",5,0,\"7\"", goodChests, nothing,
       "DATA1/SAVE3.DAT line 2: expected the hero's row from 1 to 12, found 0"},
      {2, "\"7a\",5,5,\"7\"", goodChests, nothing,
       "DATA1/SAVE3.DAT line 2: expected a map number from 1 to 32767, found \"7a\""},
      {2, "\"7\",5,5,\"\"", goodChests, nothing,
       "DATA1/SAVE3.DAT line 2: expected a map number from 1 to 32767, found \"\""},
      {5, "25,0,0", goodChests, nothing,
       "DATA1/SAVE3.DAT line 5: expected crest 1 as 0 or 24, found 25"},
      {5, "0,0,99", goodChests, nothing,
       "DATA1/SAVE3.DAT line 5: expected a crest from 0 to 26, found 99"},
      {0, "", "3,10,0\n2,99,0\n", examineThenItems,
       "DATA1/TAKARA3.DAT line 2: expected an item number from 1 to 31, found 99"},
      {0, "", "3,-4,0\n", examineThenFoods,
       "DATA1/TAKARA3.DAT line 1: expected a food number from 1 to 31, found -4"},
      {0, "", "1,-50,0\n", nothing,
       "DATA1/TAKARA3.DAT line 1: expected an amount of gold from 0 to 32767, found -50"},
      {0, "", "2,12,5\n", nothing,
       "DATA1/TAKARA3.DAT line 1: expected a chest lock from -1 to 4, found 5"},
  };
  for (const auto& c : cases) {
    writeSlot(slotWith(c.line, c.record), c.chests);
    g().heroLevel = 33;
    try {
      services::readSlot(g(), 3);
      c.play(*this);
      ADD_FAILURE() << "read and played: " << c.message;
    } catch (const base::DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_EQ(g().heroLevel, 33) << "a refused slot changes nothing: " << c.message;
    }
    // The title screen lists such a slot as unreadable, so the other slots stay usable.
    EXPECT_EQ(services::readSlotLabel(g(), 3), services::unreadableSlot) << c.message;
  }
}

TEST_F(SlotValueTest, TheEdgesOfEveryRangeAreAGoodSlotAndSaveAsTheyWere) {
  std::string save =
      "\"あいうえおかきく\",50,32767,2147483647,0,3,4\n"
      "\"7\",20,12,\"7\"\n"
      "31,0,0,0,0,0,0,0\n"
      "1,2,3,4,31,0,0,0\n"
      "24,25,26\n";
  std::string chests = "1,0,-1\n2,31,4\n3,1,0\n9,-7,0\n7,-32768,1\n";
  writeSlot(save, chests);
  services::readSlot(g(), 3);
  EXPECT_EQ(g().heroLevel, 50);
  EXPECT_EQ(g().heroX, 20);
  EXPECT_EQ(g().heroY, 12);
  EXPECT_EQ(g().chestCount, 5);
  services::saveGame(g(), U"4");
  EXPECT_EQ(f.t.install.read("DATA1/SAVE4.DAT"), f.t.install.read("DATA1/SAVE3.DAT"));
  EXPECT_EQ(f.t.install.read("DATA1/TAKARA4.DAT"), f.t.install.read("DATA1/TAKARA3.DAT"));
  // An empty slot's other fields are never looked at.
  f.t.install.writeData("DATA1/SAVE5.DAT", "\"\",0,0,0,0,0,0\n\"\",99,99,\"\"\n");
  EXPECT_EQ(services::readSlotLabel(g(), 5), U"未登録");
}

// The largest purse a slot holds stays full when a chest adds to it, and saves as a slot that
// reads again.
TEST_F(SlotValueTest, AFullPurseStaysFullAtAGoldChest) {
  writeSlot(slotWith(1, "\"はなこ \",3,20,40,2147483600,0,1"), "1,100,0\n");
  services::readSlot(g(), 3);
  examineChest();
  EXPECT_EQ(g().heroGold, 2147483647);
  services::saveGame(g(), U"4");
  services::readSlot(g(), 4);
  EXPECT_EQ(g().heroGold, 2147483647);
}

// A map number with a double quote inside would be written back as "1"2", which no start could
// read: the game must not make its own slot unloadable.
TEST_F(SlotValueTest, ATextWithAQuoteInsideIsRefusedWhenRead) {
  struct Case {
    int line;
    std::string record;
    std::string message;
  } cases[] = {
      {2, "\"7\",5,5,1\"2",
       "DATA1/SAVE3.DAT line 2: expected a map number without a double quote "
       "inside, found 1\"2"},
      {2, "7\"0,5,5,\"7\"",
       "DATA1/SAVE3.DAT line 2: expected a map number without a double quote "
       "inside, found 7\"0"},
      {1, "はな\"こ,3,20,40,100,0,1",
       "DATA1/SAVE3.DAT line 1: expected a hero name without a double quote inside, found "
       "はな\"こ"},
      {1, "\"はなこはなこはなこ\",3,20,40,100,0,1",
       "DATA1/SAVE3.DAT line 1: expected a hero name of at most 8 characters, found 9"},
  };
  for (const auto& c : cases) {
    writeSlot(slotWith(c.line, c.record), goodChests);
    try {
      services::readSlot(g(), 3);
      services::saveGame(g(), U"4");
      services::readSlot(g(), 4);
      ADD_FAILURE() << "read: " << c.message;
    } catch (const base::DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// A trader's text on a map may hand over any number below 30, so the bag cannot trust what it
// holds: a number no row names ends the list like an empty slot.
TEST_F(SlotValueTest, ABagNumberNoRowNamesEndsTheList) {
  for (world::I2 stray : {world::I2(-3), world::I2(99), world::I2(32)}) {
    g().itemBag = {0, 5, stray, 12, 0, 0, 0, 0, 0};
    g().foodBag = {0, 1, stray, 13, 0, 0, 0, 0, 0};
    std::vector<Text> items, foods;
    windows().then("itemw", [&](base::Form& itemw) {
      items = itemw["List1"].items;
      itemw.userClick("Command5");
    });
    belongings::openItemBag(g());
    windows().then("itemw", [&](base::Form& itemw) {
      foods = itemw["List1"].items;
      itemw.userClick("Command5");
    });
    belongings::openFoodBag(g());
    EXPECT_EQ(items, std::vector<Text>{g().itemNames[5]}) << stray;
    EXPECT_EQ(foods, std::vector<Text>{g().foodNames[1]}) << stray;
  }
}

// Signs the code page keeps only under another code point would change after a save and a
// reload: the name box takes their full-width twins at once, and refuses those that would come
// back as another letter.
TEST_F(SlotValueTest, TheNameBoxKeepsOnlyWhatASaveGivesBack) {
  struct Case {
    const char32_t* typed;
    const char32_t* kept;
  } cases[] = {
      {U"あ\u301Cい", U"あ\uFF5Eい"},                  // wave dash 〜 → ～
      {U"\u2212\u2016", U"\uFF0D\u2225"},              // − ‖ → － ∥
      {U"\u00A2\u00A3\u00AC", U"\uFFE0\uFFE1\uFFE2"},  // ¢ £ ¬ → ￠ ￡ ￢
      {U"\u2014x", U"\u2015x"},                        // — → ―
      {U"a\u00A5b", U"ab"},                            // ¥ would come back as a backslash
      {U"a\u203Eb", U"ab"},                            // ‾ would come back as a tilde
      {U"a\u00A6b", U"ab"},                            // ¦ is not in the code page
      {U"～－￥\\~", U"～－￥\\~"},
  };
  // A save holds the hero's map and last town, as every game past the title has them.
  g().mapNo = 101;
  g().lastTownMap = 101;
  for (const auto& c : cases) {
    Text kept = shell::storableName(c.typed);
    EXPECT_EQ(kept, Text(c.kept)) << base::toUtf8(c.typed);
    // What the name box keeps is what a reload gives.
    g().heroName = kept;
    services::saveGame(g(), U"4");
    services::readSlot(g(), 4);
    EXPECT_EQ(g().heroName, kept) << base::toUtf8(c.typed);
  }
}

// In the name box itself: a twin is taken without a word, a refused sign is told.
TEST(NameBoxTwins, TheBoxTakesTheTwinSilentlyAndTellsARefusedSign) {
  testing_support::TestGame t;
  t.startUp();
  auto& rpgw = t.rpgw();
  rpgw.userPickRow("List1", 0);
  // No message window may open here: the script holds none.
  rpgw.userEditText("Text1", U"ゆう\u301Cき");
  EXPECT_EQ(rpgw["Text1"].text, U"ゆう\uFF5Eき");
  Text said;
  t.windows.then("textw",
                 [&](base::Form& textw) { said = testing_support::readWholeMessage(textw); });
  rpgw.userEditText("Text1", U"ゆう\u00A5き");
  EXPECT_EQ(rpgw["Text1"].text, U"ゆうき");
  EXPECT_EQ(said, U"その文字は名前に使えません。");
}

}  // namespace
