// The food bag and the item bag: the window itemw, eating, using and throwing away, the commands.
#include <gtest/gtest.h>

#include <vector>

#include "belongings/bags.h"
#include "belongings/itemw.h"
#include "field_fixture.h"
#include "services/textw.h"
#include "world/rpgw.h"

namespace {

using base::Text;
using belongings::Bag;
using field_fixture::FieldGame;
using field_fixture::Map;

// A bag has nine entries: slots 1 to 8, and entry 0, which receives the number taken out. Removing
// slot 3 of 13, 14, 15, 16, 17 puts 15 in entry 0, moves 16 and 17 down to slots 3 and 4, and
// leaves 0 in the slot freed at the end.
TEST(BagSlots, RemovingASlotClosesTheGapAndKeepsTheNumberInEntryZero) {
  struct Case {
    Bag before;
    int slot;
    Bag after;
  } cases[] = {
      {{0, 13, 14, 15, 16, 17, 0, 0, 0}, 3, {15, 13, 14, 16, 17, 0, 0, 0, 0}},
      {{0, 13, 0, 0, 0, 0, 0, 0, 0}, 1, {13, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{9, 1, 2, 3, 4, 5, 6, 7, 8}, 8, {8, 1, 2, 3, 4, 5, 6, 7, 0}},
      {{9, 1, 2, 3, 4, 5, 6, 7, 8}, 1, {1, 2, 3, 4, 5, 6, 7, 8, 0}},
  };
  for (const auto& c : cases) {
    Bag bag = c.before;
    belongings::removeSlot(bag, c.slot);
    EXPECT_EQ(bag, c.after) << c.slot;
  }
}

// Both functions stop at the first 0 after entry 0. The key level is the highest of items 1 to 3
// in that run, wherever it stands: 2, 1, 3 gives 3.
TEST(BagSlots, UsedSlotsAndTheBestKeyCountOnlyTheRunFromSlotOne) {
  struct Case {
    Bag bag;
    int used, key;
  } cases[] = {
      {{}, 0, 0},
      {{0, 5, 1, 0, 0, 0, 0, 0, 0}, 2, 1},
      {{0, 2, 1, 3, 0, 0, 0, 0, 0}, 3, 3},
      {{0, 4, 5, 0, 0, 0, 0, 0, 0}, 2, 0},  // item 4 opens chests, not doors
      {{0, 1, 0, 3, 0, 0, 0, 0, 0}, 1, 1},  // nothing behind an empty slot counts
      {{7, 1, 2, 3, 4, 5, 6, 7, 8}, 8, 3},  // entry 0 is not in the bag
      {{3, 5, 0, 0, 0, 0, 0, 0, 0}, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(belongings::usedSlots(c.bag), c.used);
    EXPECT_EQ(belongings::keyLevel(c.bag), c.key);
  }
}

TEST(BagSlots, WhatMayBeThrownAway) {
  // The second argument is the best key level carried. From item 4 on the answer depends on the
  // item alone: 14, 15 and 19 to 31 are kept, the rest may go.
  for (int t = 4; t <= 31; ++t) {
    bool keep = t == 14 || t == 15 || t > 18;
    EXPECT_EQ(belongings::canThrowAway(t, 3), !keep) << t;
  }
  // Only a key below the best one carried may go.
  EXPECT_TRUE(belongings::canThrowAway(1, 2));
  EXPECT_TRUE(belongings::canThrowAway(2, 3));
  EXPECT_FALSE(belongings::canThrowAway(1, 1));
  EXPECT_FALSE(belongings::canThrowAway(2, 2));
  EXPECT_FALSE(belongings::canThrowAway(3, 3));
}

// The tests share one pattern: queue with then() what will be done in each window, in the order
// the windows open, and only then call the function that opens them.
struct BagTest : ::testing::Test {
  BagTest() {
    f.enter(Map(), 7, 5, 5);
    g().heroName = U"たろう";
    g().heroLevel = 3;
    g().encounterSteps = 30000;
  }
  world::Game& g() { return f.game(); }
  world::Rpgw& w() { return f.rpgw(); }
  testing_support::ScriptedWindows& windows() { return f.t.windows; }

  // In the bag window: pick line `row`, press `action`, then OK.
  void choose(int row, const char* action) {
    // The lambda copies row and action because it runs only when the window opens, after choose
    // has returned. Rows count from 0 and slots from 1, so row 1 is slot 2.
    windows().then("itemw", [=](base::Form& itemw) {
      itemw.userPickRow("List1", row);
      itemw.userClick(action);
      itemw.userClick("Command4");
    });
  }
  // Reads the one page of the message window and closes it.
  void readMessage() {
    windows().then("textw", [this](base::Form& textw) {
      // The cast is to a reference, so it throws if the window opened as "textw" is of another
      // type.
      const auto& shown = dynamic_cast<services::Textw&>(textw).message().pages;
      // A failed ASSERT leaves only this lambda, not the test, so the window would then stay
      // without its "push".
      ASSERT_EQ(shown.size(), 1u);
      pages.push_back(shown[0]);
      textw.userClick("push");
    });
  }
  // Texts of the message windows read so far. Each readMessage adds one, so a test with several
  // cases looks at the last page or clears the list between cases.
  std::vector<Text> pages;
  FieldGame f;
};

TEST_F(BagTest, TheFoodWindowListsTheFoodsAndOpensAtItsDesignPlace) {
  // The 0 in entry 0 and the empty slots give no lines: the list shows just the three foods, in
  // slot order.
  g().foodBag = {0, 1, 13, 26, 0, 0, 0, 0, 0};
  windows().then("itemw", [&](base::Form& itemw) {
    EXPECT_EQ(itemw.caption, U"鞄の中");
    EXPECT_FALSE(itemw.controlBox);
    EXPECT_EQ(itemw.left, 2250);
    EXPECT_EQ(itemw.top, 1470);
    EXPECT_EQ(itemw.width, 2520);
    EXPECT_EQ(itemw.height, 3180);
    EXPECT_EQ(itemw["List1"].items, (std::vector<Text>{U"水", U"あめ玉", U"ごちそうセット"}));
    EXPECT_EQ(itemw["Command1"].caption, U"食べる");
    EXPECT_EQ(itemw["Command2"].caption, U"やめる");
    for (const char* hidden : {"Command1", "Command2", "Command4"})
      EXPECT_FALSE(itemw[hidden].visible) << hidden;
    EXPECT_TRUE(itemw["Command3"].visible);
    EXPECT_TRUE(itemw["Command5"].visible);

    itemw.userPickRow("List1", 1);
    // The second line has row 1, but bagPick holds the slot number, 2.
    EXPECT_EQ(g().bagPick, 2);
    EXPECT_EQ(itemw["Label1"].caption, U"あめ玉");
    EXPECT_TRUE(itemw["Command1"].visible);
    EXPECT_TRUE(itemw["Command2"].visible);
    EXPECT_EQ(itemw.focus(), "Command1");
    itemw.userClick("Command2");
    EXPECT_EQ(g().bagAction, 2);
    // Once an action is chosen its buttons go away and OK appears with the focus. Nothing is
    // carried out until OK is pressed.
    EXPECT_FALSE(itemw["Command1"].visible);
    EXPECT_TRUE(itemw["Command4"].visible);
    EXPECT_EQ(itemw.focus(), "Command4");

    // 選ぶ starts the choice again.
    itemw.userClick("Command3");
    EXPECT_EQ(itemw["Label1"].caption, U"");
    EXPECT_EQ(g().bagPick, 0);
    EXPECT_EQ(g().bagAction, 0);
    for (const char* hidden : {"Command1", "Command2", "Command4"})
      EXPECT_FALSE(itemw[hidden].visible) << hidden;
    itemw.userClick("Command5");
  });
  // Cancelling the food bag returns 0, whereas the item bag returns -1 for the same.
  EXPECT_EQ(belongings::openFoodBag(g()), 0);
  EXPECT_EQ(g().foodBag, (Bag{0, 1, 13, 26, 0, 0, 0, 0, 0}));
}

TEST_F(BagTest, TheBattlesFoodWindowSitsAtTheBattleWindowsLowerRightCorner) {
  base::Form pracw("pracw");
  pracw.left = 1000;
  pracw.top = 600;
  pracw.width = 6225;
  pracw.height = 7800;
  windows().then("itemw", [&](base::Form& itemw) {
    // The window lies inside the battle window, 20 short of its right and bottom edges: left is
    // 1000+6225-2520-20=4685 and top is 600+7800-3180-20=5580.
    EXPECT_EQ(itemw.left, 1000 + 6225 - 2520 - 20);
    EXPECT_EQ(itemw.top, 600 + 7800 - 3180 - 20);
    itemw.userClick("Command5");
  });
  EXPECT_EQ(belongings::openFoodBagBeside(g(), pracw), 0);
}

TEST_F(BagTest, EatingHealsUpToTheMaximumAndTellsTheAmount) {
  // Level 3 allows 36 hit points.
  ASSERT_EQ(g().levelMaxHp[3], 36);
  // Healing stops at the maximum, and the message tells the points really gained: from 30 with a
  // heal of 30, only 6. The name is set to the right in eight places, so あめ玉 gets five spaces in
  // front and the ten characters of the tea's name lose their first two. The amount takes three
  // places. Foods 1 and 12 are drunk, 13 and 26 eaten.
  struct Case {
    int food;
    Text name;
    int heal, hp;
    int hpAfter;
    Text said;
  } cases[] = {
      {13, U"あめ玉", 30, 30, 36, U"     あめ玉を食べた        体力が  6P回復した！"},
      {13, U"あめ玉", 30, 2, 32, U"     あめ玉を食べた        体力が 30P回復した！"},
      {12, U"元気の泉の水", 4, 10, 14, U"  元気の泉の水を飲んだ        体力が  4P回復した！"},
      {1, U"とても長いお茶の名前", 4, 36, 36,
       U"も長いお茶の名前を飲んだ        体力が  0P回復した！"},
      {26, U"ごちそうセット", 500, 1, 36, U" ごちそうセットを食べた        体力が 35P回復した！"},
  };
  for (const auto& c : cases) {
    // Name and heal are written over the game's own tables, so each case decides both, whatever
    // the game's data says about that food.
    g().foodNames[static_cast<std::size_t>(c.food)] = c.name;
    g().foodHeal[static_cast<std::size_t>(c.food)] = static_cast<world::I2>(c.heal);
    g().heroHp = static_cast<world::I2>(c.hp);
    g().foodBag = {0, 5, static_cast<world::I2>(c.food), 0, 0, 0, 0, 0, 0};
    // The food window opens before the message, so its steps have to be queued first.
    choose(1, "Command1");
    readMessage();
    EXPECT_EQ(belongings::openFoodBag(g()), 2) << base::toUtf8(c.name);
    EXPECT_EQ(g().heroHp, c.hpAfter) << base::toUtf8(c.name);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), U"たろうは" + c.said) << base::toUtf8(pages.back());
    // The eaten food ends up in entry 0 and food 5 stays in slot 1. The return value checked
    // above, 2, is the slot that was emptied.
    EXPECT_EQ(g().foodBag, (Bag{static_cast<world::I2>(c.food), 5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(w()["Label2"].caption.starts_with(U" 体力 ：" + base::numText(c.hpAfter) + U"/"))
        << base::toUtf8(c.name);
  }
}

TEST_F(BagTest, EatingFromTheMiddleOrTheEndOfTheBagClosesTheGap) {
  g().heroHp = 1;
  // Row 2 is slot 3, which holds 13. Foods 14 and 15 move down one slot each, and 13 goes to entry
  // 0.
  g().foodBag = {0, 1, 2, 13, 14, 15, 0, 0, 0};
  choose(2, "Command1");
  readMessage();
  EXPECT_EQ(belongings::openFoodBag(g()), 3);
  EXPECT_EQ(g().foodBag, (Bag{13, 1, 2, 14, 15, 0, 0, 0, 0}));

  // A full bag frees its slot 8, where a chest puts what it gives.
  g().foodBag = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  choose(7, "Command1");
  readMessage();
  EXPECT_EQ(belongings::openFoodBag(g()), 8);
  EXPECT_EQ(g().foodBag, (Bag{8, 1, 2, 3, 4, 5, 6, 7, 0}));
}

TEST_F(BagTest, StoppingOrCancellingEatsNothingButRefreshesTheStatus) {
  for (const char* how : {"stop", "cancel"}) {
    g().heroHp = 5;
    // Entry 0 starts with a 4 left from an earlier removal. It has to survive, since nothing is
    // taken out of the bag.
    g().foodBag = {4, 13, 0, 0, 0, 0, 0, 0, 0};
    // A stale caption is planted so that the check at the end of the loop can tell whether the
    // status was written again.
    w()["Label2"].caption = U"古い";
    if (how == std::string("stop")) {
      choose(0, "Command2");
    } else {
      // Here eating is already chosen when the window is cancelled. Without OK the choice counts
      // for nothing.
      windows().then("itemw", [](base::Form& itemw) {
        itemw.userPickRow("List1", 0);
        itemw.userClick("Command1");
        itemw.userClick("Command5");
      });
    }
    EXPECT_EQ(belongings::openFoodBag(g()), 0) << how;
    EXPECT_EQ(g().heroHp, 5) << how;
    EXPECT_EQ(g().foodBag, (Bag{4, 13, 0, 0, 0, 0, 0, 0, 0})) << how;
    EXPECT_NE(w()["Label2"].caption, U"古い") << how;
  }
  EXPECT_TRUE(pages.empty());
}

TEST_F(BagTest, AnEmptyBagCanOnlyBeCancelled) {
  // The 13 stands in entry 0, which is not a slot, so the bag counts as empty and the list has no
  // lines.
  g().foodBag = {13, 0, 0, 0, 0, 0, 0, 0, 0};
  windows().then("itemw", [](base::Form& itemw) {
    EXPECT_TRUE(itemw["List1"].items.empty());
    // A click on the list with no line selected must not bring out the action buttons or set
    // bagPick.
    itemw.userClick("List1");
    EXPECT_FALSE(itemw["Command1"].visible);
    itemw.userClick("Command5");
  });
  EXPECT_EQ(belongings::openFoodBag(g()), 0);
  EXPECT_EQ(g().bagPick, 0);
  EXPECT_EQ(g().bagAction, 0);
}

TEST_F(BagTest, TheItemWindowIsCentredOnTheMainWindowAndThenSized) {
  w().left = 300;
  w().top = 150;
  g().itemBag = {0, 1, 5, 0, 0, 0, 0, 0, 0};
  windows().then("itemw", [&](base::Form& itemw) {
    // The place is worked out from the size 2520 by 3180, though the window ends up 2640 by 3630,
    // so it is not exactly centred at its final size. Left is 300+3570=3870, and top is
    // 150+2047=2197, as the half of 4095 is rounded down.
    EXPECT_EQ(itemw.left, 300 + (9660 - 2520) / 2);
    EXPECT_EQ(itemw.top, 150 + (7275 - 3180) / 2);
    EXPECT_EQ(itemw.width, 2640);
    EXPECT_EQ(itemw.height, 3630);
    EXPECT_EQ(itemw["List1"].items, (std::vector<Text>{U"銀の鍵", U"方眼ノート"}));
    EXPECT_EQ(itemw["Command1"].caption, U"使う");
    EXPECT_EQ(itemw["Command2"].caption, U"捨てる");
    itemw.userClick("Command5");
  });
  EXPECT_EQ(belongings::openItemBag(g()), -1);
}

TEST_F(BagTest, UsingAnItemDoesNothing) {
  g().itemBag = {0, 1, 5, 0, 0, 0, 0, 0, 0};
  choose(1, "Command1");
  readMessage();
  // Using an item returns -1 just as cancelling does, so a caller can't tell the two apart by the
  // result. The message is the only difference.
  EXPECT_EQ(belongings::openItemBag(g()), -1);
  EXPECT_EQ(pages, std::vector<Text>{U"しかし、何も起こりません。"});
  EXPECT_EQ(g().itemBag, (Bag{0, 1, 5, 0, 0, 0, 0, 0, 0}));
}

// The best key in the whole bag decides. With keys 1 and 2, the 1 may go and the 2 may not; with
// 3, 2 and 4, the 2 may go. Item 4 does not count as a door key, so it can go even when it is
// alone. The result is the slot that was emptied, or -1 when the item is refused.
TEST_F(BagTest, ThrowingAwayKeepsKeysStillNeededAndTheStorysItems) {
  const Text refused = U"それは捨てられません。";
  struct Case {
    Bag bag;
    int row;
    int result;
    Bag after;
    Text said;
  } cases[] = {
      {{0, 1, 2, 0, 0, 0, 0, 0, 0},
       0,
       1,
       {1, 2, 0, 0, 0, 0, 0, 0, 0},
       U"たろうは銀の鍵を捨てしまいました。"},
      {{0, 1, 2, 0, 0, 0, 0, 0, 0}, 1, -1, {0, 1, 2, 0, 0, 0, 0, 0, 0}, refused},
      {{0, 1, 0, 0, 0, 0, 0, 0, 0}, 0, -1, {0, 1, 0, 0, 0, 0, 0, 0, 0}, refused},
      {{0, 3, 2, 4, 0, 0, 0, 0, 0},
       1,
       2,
       {2, 3, 4, 0, 0, 0, 0, 0, 0},
       U"たろうは金の鍵を捨てしまいました。"},
      {{0, 4, 0, 0, 0, 0, 0, 0, 0},
       0,
       1,
       {4, 0, 0, 0, 0, 0, 0, 0, 0},
       U"たろうはふしぎな鍵を捨てしまいました。"},
      {{0, 5, 14, 15, 19, 30, 0, 0, 0}, 1, -1, {0, 5, 14, 15, 19, 30, 0, 0, 0}, refused},
      {{0, 5, 14, 15, 19, 30, 0, 0, 0}, 2, -1, {0, 5, 14, 15, 19, 30, 0, 0, 0}, refused},
      {{0, 5, 14, 15, 19, 30, 0, 0, 0}, 3, -1, {0, 5, 14, 15, 19, 30, 0, 0, 0}, refused},
      {{0, 5, 14, 15, 19, 30, 0, 0, 0}, 4, -1, {0, 5, 14, 15, 19, 30, 0, 0, 0}, refused},
      {{0, 5, 6, 7, 8, 9, 10, 11, 18},
       7,
       8,
       {18, 5, 6, 7, 8, 9, 10, 11, 0},
       U"たろうは砂時計を捨てしまいました。"},
  };
  for (const auto& c : cases) {
    g().itemBag = c.bag;
    // readMessage adds to the list, so without clearing it the comparison with a single page would
    // fail from the second case on.
    pages.clear();
    choose(c.row, "Command2");
    readMessage();
    EXPECT_EQ(belongings::openItemBag(g()), c.result) << c.row;
    EXPECT_EQ(g().itemBag, c.after) << c.row;
    EXPECT_EQ(pages, std::vector<Text>{c.said}) << c.row;
  }
}

TEST_F(BagTest, TheCommandsOpenTheBagsWhileNoEncounterMayStart) {
  // A case with a button clicks it and leaves the code at 0; a case with a null button sends the
  // key code. The caption of the first action shows which bag was opened.
  struct Case {
    const char* button;
    int code;
    const char* firstCaption;
  } cases[] = {
      {"Command2", 0, "食べる"}, {"Command3", 0, "使う"},  {nullptr, 70, "食べる"},
      {nullptr, 102, "食べる"},  {nullptr, 202, "食べる"}, {nullptr, 73, "使う"},
      {nullptr, 105, "使う"},    {nullptr, 198, "使う"},
  };
  for (const auto& c : cases) {
    // All cases share one game, so the focus and the two flags are set again each time. Command5
    // is a focus that the buttons change and the keys leave alone.
    w().setFocus("Command5");
    g().fieldPaused = 0;
    g().keyReleased = -1;
    windows().then("itemw", [&](base::Form& itemw) {
      EXPECT_EQ(base::toUtf8(itemw["Command1"].caption), c.firstCaption) << c.code;
      // These two flags are checked while the bag is open, because commandOpen is back at 0 once
      // the command has ended.
      EXPECT_EQ(g().commandOpen, 1);
      EXPECT_EQ(g().fieldPaused, -1);
      itemw.userClick("Command5");
    });
    // The list of opened windows grows through all the cases, so the test compares with its size
    // just before the command to see that exactly one window was opened.
    std::size_t opened = windows().opened.size();
    if (c.button) {
      w().userClick(c.button);
    } else {
      w().userKeyDown(c.code);
    }
    EXPECT_EQ(windows().opened.size(), opened + 1) << c.code;
    EXPECT_EQ(g().commandOpen, 0) << c.code;
    // The buttons give the focus back to the pads; a shortcut leaves it.
    EXPECT_EQ(w().focus(), c.button ? "button1" : "Command5") << c.code;
  }
}

}  // namespace
