// Traders: buying an item, selling one, trading one for another, and a full bag.
#include <gtest/gtest.h>

#include "base/data_error.h"
#include "events/events.h"
#include "events_fixture.h"

namespace {

using base::Text;
using events_fixture::EventGame;
using Bag = std::array<world::I2, 9>;

// One row of the deal table: what the hero has before he bumps into the trader, the messages that
// must appear, and what he has afterwards. A bag or crest list given as {} is all zeros.
struct Deal {
  std::string name;
  // Reads "N1/N2/A1+A2": the trader takes N1 and gives N2, each an item number or an amount of
  // gold. So 100/12 sells the hero item 12 for 100 gold, 12/200 buys it from him, and 12/20 swaps
  // items. The A pages are the refusal; the B pages open a deal that goes ahead.
  std::string text1;
  int gold;
  // Goods start at index 1. Index 0 is no place for them: a sale leaves the number sold there, as
  // when selling 12 turns {0, 5, 6, 12, 7, 8} into {12, 5, 6, 7, 8}.
  Bag bag;
  std::array<world::I2, 4> crests;
  std::vector<std::vector<Text>> pages;  // each message in order
  int goldAfter;
  Bag bagAfter;
  // A crest is kept here and not among the goods: 26 lands at index 3, while the bag closes the
  // gap left by 14 and ends with 26 at index 0.
  std::array<world::I2, 4> crestsAfter;
  // Follows from the item received: 27 gives 1, 28 gives 2 and 29 gives 3; the other goods in
  // these rows leave it at 0.
  int passLevelAfter;
};

TEST(EventsTradersTest, DealsGoAheadOnlyWhenTheHeroCanPayAndLacksTheGoods) {
  // Item names are padded with spaces to eight characters, and the messages keep the padding, so
  // the expected texts must carry it too.
  const Text shell12 = U"貝がら     ";
  const Deal deals[] = {
      {"exactly the price is too little",
       "100/12/A1+A2",
       100,
       {},
       {},
       {{U"A1", U"A2"}},
       100,
       {},
       {},
       0},
      {"buying",
       "100/12/A1+A2",
       101,
       {0, 5},
       {},
       {{U"B1", U"B2"}, {U"たろうは、" + shell12 + U"を手に入れました"}},
       1,
       {0, 5, 12},
       {},
       0},
      {"already held",
       "100/12/A1+A2",
       500,
       {0, 12},
       {},
       {{shell12 + U"はたろうのものじゃ。さっ、先を急ぎなさい"}},
       500,
       {0, 12},
       {},
       0},
      {"a crest already owned",
       "100/25/A1+A2",
       500,
       {},
       {0, 0, 25, 0},
       {{U"勇気の紋章   はたろうのものじゃ。さっ、先を急ぎなさい"}},
       500,
       {},
       {0, 0, 25, 0},
       0},
      {"buying the boat",
       "300/27/A1+A2",
       400,
       {},
       {},
       {{U"B1", U"B2"}, {U"たろうは、小舟      を手に入れました"}},
       100,
       {0, 27},
       {},
       1},
      {"selling from the middle",
       "12/200/A1+A2",
       10,
       {0, 5, 6, 12, 7, 8},
       {},
       {{U"B1", U"B2"}, {U"たろうは、200Gを手に入れました"}},
       210,
       {12, 5, 6, 7, 8},
       {},
       0},
      {"selling what is not held",
       "12/200/A1+A2",
       10,
       {0, 5},
       {},
       {{U"A1", U"A2"}},
       10,
       {0, 5},
       {},
       0},
      {"trading the last of two",
       "12/20/A1+A2",
       0,
       {0, 12, 5, 12},
       {},
       {{U"B1", U"B2"}, {U"たろうは、森の笛     を手に入れました"}},
       0,
       {0, 12, 5, 20},
       {},
       0},
      {"trading for a crest",
       "14/26/A1+A2",
       0,
       {0, 5, 14, 6},
       {},
       {{U"B1", U"B2"}, {U"たろうは、根気の紋章   を手に入れました"}},
       0,
       {26, 5, 6},
       {0, 0, 0, 26},
       0},
      {"trading for climbing gear",
       "22/29/A1+A2",
       0,
       {0, 22},
       {},
       {{U"B1", U"B2"}, {U"たろうは、登山道具    を手に入れました"}},
       0,
       {0, 29},
       {},
       3},
  };
  for (const auto& d : deals) {
    EventGame t;
    t.enterBeside("12", d.text1, "B1+B2");
    t.game().heroGold = d.gold;
    t.game().itemBag = d.bag;
    t.game().crests = d.crests;
    // The readers are queued before the bump, one for each expected message, because the messages
    // open while the bump is still running.
    for (std::size_t k = 0; k < d.pages.size(); ++k) t.thenRead();
    t.bump();
    ASSERT_EQ(t.shown.size(), d.pages.size()) << d.name;
    for (std::size_t k = 0; k < d.pages.size(); ++k)
      EXPECT_EQ(t.shown[k].pages, d.pages[k]) << d.name << " message " << k;
    EXPECT_EQ(t.game().heroGold, d.goldAfter) << d.name;
    EXPECT_EQ(t.game().itemBag, d.bagAfter) << d.name;
    EXPECT_EQ(t.game().crests, d.crestsAfter) << d.name;
    EXPECT_EQ(t.game().passLevel, d.passLevelAfter) << d.name;
    EXPECT_EQ(t.game().heroX, 5) << d.name;
  }
}

TEST(EventsTradersTest, BuyingWithAFullBagOffersToThrowSomethingAway) {
  const Bag full{0, 5, 6, 7, 8, 9, 10, 11, 13};
  {
    EventGame t;
    t.enterBeside("12", "300/28/A1+A2", "B1+B2");
    t.game().heroGold = 301;
    t.game().passLevel = 3;
    t.game().itemBag = full;
    t.thenRead();
    t.thenAnswer(true);
    t.windows().then("itemw", [](base::Form& w) {
      // Row 0 of the list is the item at bag index 1, here 5, so that is the one thrown away.
      w.userPickRow("List1", 0);
      w.userClick("Command2");
      w.userClick("Command4");
    });
    t.thenRead();  // the bag's own notice
    t.thenRead();
    t.bump();
    ASSERT_EQ(t.shown.size(), 4u);
    EXPECT_EQ(t.shown[1].pages, (std::vector<Text>{U"しかし、これ以上もてません、何か捨てますか？",
                                                   U"持ち物を調べましょう。"}));
    EXPECT_EQ(t.shown[3].pages,
              (std::vector<Text>{U"たろうは方眼ノート   を捨てて沼わたりの靴  を手に入れた"}));
    // The discarded 5 ends at index 0, the other items move down one, and 28 takes the freed index
    // 8.
    EXPECT_EQ(t.game().itemBag, (Bag{5, 6, 7, 8, 9, 10, 11, 13, 28}));
    EXPECT_EQ(t.game().heroGold, 1);
    EXPECT_EQ(t.game().passLevel, 2) << "set, not raised";
  }
  {
    EventGame t;
    t.enterBeside("12", "300/28/A1+A2", "B1+B2");
    t.game().heroGold = 301;
    t.game().itemBag = full;
    t.thenRead();
    t.thenAnswer(false);
    t.bump();
    ASSERT_EQ(t.shown.size(), 2u);
    // Refusing changes the second page of the question itself and opens no further message, hence
    // the count of two.
    EXPECT_EQ(t.shown[1].pages[1], U"たろうは沼わたりの靴  をあきらめました");
    EXPECT_EQ(t.game().itemBag, full);
    EXPECT_EQ(t.game().heroGold, 301);
  }
}

}  // namespace

namespace {

// A deal whose side is no item and no gold would look past the item table or put "item 0" or a
// negative number into the bag: the map text is broken.
TEST(EventsTradersTest, ADealWithoutAnItemOrGoldOnASideIsABrokenMap) {
  for (const char* text1 : {"100/0/A1+A2", "100/-5/A1+A2", "-3/12/A1+A2", "0/12/A1+A2"}) {
    events_fixture::EventGame t;
    t.enterBeside("12", text1, "B1+B2");
    t.game().heroGold = 500;
    t.game().itemBag = {0, 12};
    try {
      t.bump();
      ADD_FAILURE() << text1 << " was traded";
    } catch (const base::DataError& e) {
      EXPECT_TRUE(std::string(e.what()).find("expected an item number from 1 to 30") !=
                  std::string::npos)
          << e.what();
    }
    EXPECT_EQ(t.game().heroGold, 500) << text1;
    EXPECT_EQ(t.game().itemBag, (std::array<world::I2, 9>{0, 12})) << text1;
  }
}

}  // namespace

namespace {

// A purse that already holds all a number can (a slot edited by hand) stays full when a trader
// pays for an item, and the slot it saves reads again.
TEST(EventsTradersTest, AFullPurseStaysFullWhenATraderPays) {
  events_fixture::EventGame t;
  t.enterBeside("12", "12/100/A1+A2", "B1+B2");
  // Only 47 more fit below 2147483647, so the 100 paid would go past it. The purse takes what
  // fits, and item 12 is still handed over.
  t.game().heroGold = 2147483600;
  t.game().itemBag = {0, 12};
  t.thenRead();
  t.thenRead();
  t.bump();
  EXPECT_EQ(t.game().heroGold, 2147483647);
  EXPECT_EQ(t.game().itemBag, (std::array<world::I2, 9>{12}));
}

}  // namespace
