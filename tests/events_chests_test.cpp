// Examining squares: chests of gold, items, crests and food, locks, full bags and monster chests.
#include <gtest/gtest.h>

#include "events/events.h"
#include "events_fixture.h"
#include "field/commands.h"
#include "field/field_timer.h"

namespace {

using base::Text;
using events_fixture::EventGame;
using events_fixture::Shown;
using Bag = std::array<world::I2, 9>;

// Page one of the message for a chest that still holds something, whether it then opens or
// refuses; the tests below pair it with a second page that tells the outcome.
const Text found = U"たろうは何かを見つけました！";
// Page two for a locked gold, item or crest chest. The food chest's refusal has no closing 。, so
// its row in the table spells the text out.
const Text lockedText = U"しかし、鍵がかかっています。";

// The hero stands on chest 7 of the given kind, content and lock.
struct ChestGame {
  // In the tests below kind 1 holds gold with content as the amount, kind 2 an item or, from 24
  // up, a crest, kind 3 a food, and kind 9 a monster. Lock 0 is closed without a lock, a positive
  // lock asks for a key, and -1 marks a chest already emptied. The chest lies on (5, 5), where
  // enter() puts the hero by default.
  void place(int kind, int content, int lock) {
    t.enter(field_fixture::Map());
    t.game().chestCount = 7;
    t.game().chestKind[7] = static_cast<world::I2>(kind);
    t.game().chestContent[7] = static_cast<world::I2>(content);
    t.game().chestLock[7] = static_cast<world::I2>(lock);
    t.game().map.chestAt[5][5] = 7;
  }
  // The windows a chest opens run inside the click, so a test must queue its window scripts before
  // calling this. Whatever the chest did, the focus has to end on button1 and the command flag has
  // to be back at 0.
  void examine() {
    t.rpgw().setFocus("Command5");
    t.rpgw().userClick("Command5");
    EXPECT_EQ(t.rpgw().focus(), "button1");
    EXPECT_EQ(t.game().commandOpen, 0);
  }
  EventGame t;
};

TEST(EventsChestsTest, NothingHereOrAnEmptyChest) {
  ChestGame c0;
  auto& t = c0.t;
  auto examine = [&] { c0.examine(); };
  t.enter(field_fixture::Map());
  t.thenRead();
  examine();
  // An emptied chest gives the same answer for each kind, the monster chest included.
  for (int kind : {1, 2, 3, 9}) {
    t.game().chestKind[3] = static_cast<world::I2>(kind);
    t.game().chestLock[3] = -1;
    t.game().map.chestAt[5][5] = 3;
    t.thenRead();
    examine();
  }
  // One window for the bare square and one for each of the four emptied chests.
  ASSERT_EQ(t.shown.size(), 5u);
  EXPECT_EQ(t.shown[0].pages, (std::vector<Text>{U"ここには何もありません。"}));
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(t.shown[k].pages, (std::vector<Text>{U"これは、もうからっぽです。"}));
}

// A lock below -1 is neither closed nor empty: examining such a chest does nothing at all, not
// even for a monster chest, and says nothing.
TEST(EventsChestsTest, AChestLockBelowMinusOneDoesNothing) {
  for (int kind : {1, 2, 3, 9}) {
    // The value just below the emptied mark, and the lowest one a signed 16-bit number can hold.
    for (int lock : {-2, -32768}) {
      ChestGame s;
      // The contents are ones that would show if the chest opened: 150G would raise the gold from
      // 20 to 170, and 13 is a real food.
      s.place(kind, kind == 1 ? 150 : 13, lock);
      auto& g = s.t.game();
      g.heroGold = 20;
      const auto items = g.itemBag;
      const auto foods = g.foodBag;
      s.examine();  // the script is empty: any window would stop the test
      EXPECT_TRUE(s.t.windows().opened.empty()) << kind << " " << lock;
      EXPECT_EQ(g.chestLock[7], lock) << kind << " " << lock;
      EXPECT_EQ(g.heroGold, 20) << kind << " " << lock;
      EXPECT_EQ(g.itemBag, items) << kind << " " << lock;
      EXPECT_EQ(g.foodBag, foods) << kind << " " << lock;
    }
  }
}

// The hero's best key must be at least as high as the lock. Items 1 to 4 are the keys: at lock 2,
// key 1 fails while 2 and 3 open, and at lock 4 only item 4 does. In the last row item 5 does not
// count as a key, and the search ends at the empty slot 2, so key 3 behind it is not found.
TEST(EventsChestsTest, ChestsOpenByKindAndLockWhenTheBestKeyIsGoodEnough) {
  ChestGame c0;
  struct Case {
    std::string name;
    int kind, content, lock;
    Bag bag;
    bool opens;
    Text page2;
  } cases[] = {
      {"gold of 150", 1, 150, 0, {}, true, U"たろうは        150Gを手に入れました。"},
      {"item into slot 3", 2, 12, 0, {0, 5, 6}, true, U"たろうは貝がらを手に入れました。"},
      {"crest", 2, 25, 0, {}, true, U"たろうは、勇気の紋章を手に入れました"},
      {"food into slot 2", 3, 13, 0, {}, true, U"たろうはあめ玉を手に入れました。"},
      {"gold, silver key at lock 2", 1, 150, 2, {0, 1}, false, lockedText},
      {"item, silver key at lock 2", 2, 12, 2, {0, 1}, false, lockedText},
      {"crest, locked", 2, 26, 1, {}, false, lockedText},
      {"food, locked", 3, 13, 2, {0, 1}, false, U"しかし、鍵がかかっています"},
      {"gold key at lock 2", 1, 150, 2, {0, 2}, true, U"たろうは        150Gを手に入れました。"},
      {"magic key at lock 2", 1, 150, 2, {0, 3}, true, U"たろうは        150Gを手に入れました。"},
      {"magic key at lock 4", 1, 150, 4, {0, 3}, false, lockedText},
      {"item 4 at lock 4", 1, 150, 4, {0, 4}, true, U"たろうは        150Gを手に入れました。"},
      {"a key after an empty slot", 1, 150, 1, {0, 5, 0, 3}, false, lockedText},
  };
  for (const auto& c : cases) {
    ChestGame s;
    s.place(c.kind, c.content, c.lock);
    s.t.game().itemBag = c.bag;
    s.t.game().heroGold = 20;
    s.t.thenRead();
    s.examine();
    ASSERT_EQ(s.t.shown.size(), 1u) << c.name;
    EXPECT_EQ(s.t.shown[0].pages, (std::vector<Text>{found, c.page2})) << c.name;
    // Opening writes the emptied mark -1. A refusal leaves the lock as it was, so the hero can
    // come back with a better key.
    EXPECT_EQ(s.t.game().chestLock[7], c.opens ? -1 : c.lock) << c.name;
    auto& g = s.t.game();
    // The hero starts with 20G, so a find of 150G makes 170.
    if (c.opens && c.kind == 1) {
      EXPECT_EQ(g.heroGold, 170) << c.name;
    }
    // The exact opposite of the condition above, so each row checks the gold one way or the other.
    if (!c.opens || c.kind != 1) {
      EXPECT_EQ(g.heroGold, 20) << c.name;
    }
    if (c.opens && c.kind == 2 && c.content < 24) {
      // The item row starts with slots 1 and 2 taken by 5 and 6, which makes slot 3 the first free
      // one.
      EXPECT_EQ(g.itemBag[3], c.content) << c.name;
    }
    if (c.opens && c.kind == 2 && c.content >= 24) {
      // Crests 24, 25 and 26 have fixed places 1, 2 and 3: crest 25 goes to 25 - 23 = 2. The item
      // bag stays untouched, because crests are kept apart from it.
      EXPECT_EQ(g.crests[static_cast<std::size_t>(c.content - 23)], c.content) << c.name;
      EXPECT_EQ(g.itemBag, c.bag) << c.name;
    }
    if (c.opens && c.kind == 3) {
      EXPECT_EQ(g.foodBag[1], c.content) << c.name;
    }
    if (!c.opens) {
      EXPECT_EQ(g.crests, (std::array<world::I2, 4>{})) << c.name;
    }
  }
}

// Only one message window is queued, so an offer to throw something away would find no script and
// stop the test.
TEST(EventsChestsTest, ACrestComesEvenWithAFullBag) {
  ChestGame c0;
  auto& t = c0.t;
  auto place = [&](int k, int n, int l) { c0.place(k, n, l); };
  auto examine = [&] { c0.examine(); };
  place(2, 24, 0);
  // Slots 1 to 8 are the usable ones; slot 0 does not count when the bag is judged full.
  Bag full{0, 5, 6, 7, 8, 9, 10, 11, 12};
  t.game().itemBag = full;
  t.thenRead();
  examine();
  EXPECT_EQ(t.game().crests[1], 24);
  EXPECT_EQ(t.game().itemBag, full);
}

// A full bag leads through five windows in a fixed order: the find, the question, the bag, the
// bag's own notice and the result. The scripts must be queued in that same order. The bag window
// is not noted in shown, which therefore ends with four entries.
TEST(EventsChestsTest, AFullBagOffersToThrowSomethingAway) {
  ChestGame c0;
  auto& t = c0.t;
  auto place = [&](int k, int n, int l) { c0.place(k, n, l); };
  auto examine = [&] { c0.examine(); };
  // The last slot holds 13 and not 12, so that the item moved up and the 12 from the chest can be
  // told apart afterwards.
  const Bag full{0, 5, 6, 7, 8, 9, 10, 11, 13};
  // Throwing away slot 2 (分度器) moves slots 3..8 up and the find lands in slot 8.
  place(2, 12, 0);
  t.game().itemBag = full;
  t.thenRead();
  t.thenAnswer(true);
  t.windows().then("itemw", [](base::Form& w) {
    // Rows count from 0 and slots from 1, so row 1 is slot 2.
    w.userPickRow("List1", 1);
    w.userClick("Command2");
    w.userClick("Command4");
  });
  t.thenRead();  // the bag's own notice
  t.thenRead();
  examine();
  ASSERT_EQ(t.shown.size(), 4u);
  EXPECT_EQ(t.shown[0].pages, (std::vector<Text>{found, U"たろうは貝がらをみつけました！"}));
  EXPECT_EQ(t.shown[1].pages, (std::vector<Text>{U"しかし、これ以上もてません、何か捨てますか？",
                                                 U"鞄の中を調べましょう。"}));
  EXPECT_EQ(t.shown[3].pages, (std::vector<Text>{U"たろうは分度器を捨てて貝がらを手に入れた"}));
  // Slot 0 is left holding the 6 that was thrown away. Items 7, 8, 9, 10, 11 and 13 have moved
  // from slots 3 to 8 into 2 to 7, and the 12 from the chest fills slot 8.
  EXPECT_EQ(t.game().itemBag, (Bag{6, 5, 7, 8, 9, 10, 11, 13, 12}));
  EXPECT_EQ(t.game().chestLock[7], -1);

  // No, or a cancelled bag: the chest stays closed and can be examined again.
  for (bool cancelInBag : {false, true}) {
    ChestGame s;
    s.place(2, 12, 0);
    s.t.game().itemBag = full;
    s.t.thenRead();
    // The flag doubles as the answer: false says no to the question, true says yes and then leaves
    // the bag through Command5.
    s.t.thenAnswer(cancelInBag);
    if (cancelInBag) s.t.windows().thenClick("itemw", "Command5");
    s.t.thenRead();
    s.examine();
    ASSERT_EQ(s.t.shown.size(), 3u);
    // Page 1 is the reply that thenAnswer() adds to the noted question, so it differs between the
    // two ways of giving up, while the message after it is the same.
    EXPECT_EQ(s.t.shown[1].pages[1],
              cancelInBag ? U"鞄の中を調べましょう。" : U"そうですね。もったいないですよね。");
    EXPECT_EQ(s.t.shown[2].pages, (std::vector<Text>{U"たろうは貝がらをあきらめました。"}));
    EXPECT_EQ(s.t.game().itemBag, full);
    EXPECT_EQ(s.t.game().chestLock[7], 0);
  }
}

// The food bag follows the same path as the item bag, except that room is made by eating.
TEST(EventsChestsTest, AFullFoodBagOffersToEatSomething) {
  ChestGame c0;
  auto& t = c0.t;
  auto place = [&](int k, int n, int l) { c0.place(k, n, l); };
  auto examine = [&] { c0.examine(); };
  place(3, 13, 0);
  t.game().foodBag = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  t.game().heroHp = 1;
  t.game().levelMaxHp[t.game().heroLevel] = 99;
  t.thenRead();
  t.thenAnswer(true);
  t.windows().then("itemw", [](base::Form& w) {
    w.userPickRow("List1", 0);
    w.userClick("Command1");
    w.userClick("Command4");
  });
  t.thenRead();  // what eating did
  t.thenRead();
  examine();
  ASSERT_EQ(t.shown.size(), 4u);
  EXPECT_EQ(t.shown[0].pages, (std::vector<Text>{found, U"たろうはあめ玉をみつけました。"}));
  EXPECT_EQ(t.shown[1].pages[0], U"しかし、これ以上食べ物をもてません、何か食べますか？");
  EXPECT_EQ(t.shown[3].pages, (std::vector<Text>{U"たろうは水食べてあめ玉を手に入れた"}));
  // Food 1 from slot 1 is eaten, foods 2 to 8 move up into slots 1 to 7, and food 13 takes the
  // freed slot 8.
  EXPECT_EQ(t.game().foodBag[8], 13);
  EXPECT_EQ(t.game().foodBag[1], 2);
  EXPECT_EQ(t.game().chestLock[7], -1);

  // After no, the chest keeps lock 0 and its food, and the bag window is not opened.
  ChestGame s;
  s.place(3, 13, 0);
  s.t.game().foodBag = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  s.t.thenRead();
  s.t.thenAnswer(false);
  s.t.thenRead();
  s.examine();
  ASSERT_EQ(s.t.shown.size(), 3u);
  EXPECT_EQ(s.t.shown[1].pages[1], U"そうですね。おなかいっぱいですものね。");
  EXPECT_EQ(s.t.game().chestLock[7], 0);
}

TEST(EventsChestsTest, TheSAndF4KeysExamineToo) {
  ChestGame c0;
  auto& t = c0.t;
  t.enter(field_fixture::Map());
  for (int code : {83, 115, 196}) {
    t.thenRead();
    // The button's click ends with the focus on button1. Starting from Command6 shows that the key
    // leaves the focus alone.
    t.rpgw().setFocus("Command6");
    t.game().keyReleased = -1;
    field::fieldKey(t.game(), code);
    EXPECT_EQ(t.rpgw().focus(), "Command6") << code;
  }
  EXPECT_EQ(t.shown.size(), 3u);
}

}  // namespace

namespace {

// The bag is empty and the lock is 3, which would refuse any other kind of chest, yet the monster
// springs. For kind 9 no key is asked for.
TEST(EventsChestsTest, AMonsterChestSpringsEvenWhenLockedAndIsEmptyAfterwards) {
  ChestGame c;
  c.place(9, 0, 3);
  auto& g = c.t.game();
  c.t.f.t.random.values = {0.6};  // slot 3
  g.monsterProblemSet[3] = 10;
  c.t.thenRead();
  // Both numbers are copied while the fight window is open, so they show what the fight was
  // started with.
  int slot = 0, set = 0;
  c.t.windows().then("pracw", [&](base::Form& w) {
    slot = g.monsterSlot;
    set = g.problemSet;
    EXPECT_EQ(g.chestLock[7], -1) << "opened before the fight";
    // Closing at once ends the fight without playing it; the test only needs its start.
    w.close();
  });
  c.examine();
  ASSERT_EQ(c.t.shown.size(), 1u);
  EXPECT_EQ(c.t.shown[0].pages, (std::vector<Text>{U"宝箱は問題モンスターだった！"}));
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(set, 1) << "the counter runs from 10 back to 1";
  EXPECT_EQ(g.monsterProblemSet[3], 1);
  EXPECT_EQ(g.loadedMonsters[3], 3);

  // The -1 written before the fight now makes the chest an ordinary emptied one, so no second
  // fight window is queued.
  c.t.thenRead();
  c.examine();
  EXPECT_EQ(c.t.shown.back().pages, (std::vector<Text>{U"これは、もうからっぽです。"}));
}

}  // namespace
