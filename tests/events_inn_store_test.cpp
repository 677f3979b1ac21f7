// The inn's night and the store window.
#include <gtest/gtest.h>

#include "events/convw.h"
#include "events/events.h"
#include "events_fixture.h"

namespace {

using base::Text;
using events_fixture::EventGame;
using events_fixture::Shown;

// The reply to yes. It is the last page of the question's window; the night, or the refusal for
// lack of gold, follows in a window of its own.
const Text welcome = U"ありがとうございます。失礼ですが、料金先払いでお願いします。";
// The reply to no. It ends the talk, so no second window comes.
const Text farewell = U"そうですか、それではお体を大切にして下さい";

// The innkeeper is person 1 beside the hero, with the given price.
void enterInn(EventGame& t, const std::string& price, int gold) {
  // The person's first text is the inn's name and the second its price. With 5 of 40 hit points at
  // level 3, a night's rest shows clearly.
  t.enterBeside("1", "ひだまり亭", price);
  t.game().heroLevel = 3;
  t.game().levelMaxHp[3] = 40;
  t.game().heroHp = 5;
  t.game().heroGold = gold;
}

// The offer prints the price three characters wide: 10 gets a leading blank, and 12345 shows only
// its last digits, 345. The charge is still the whole number, so 20000G becomes 7655G. In the
// first row 10G pays for a price of 10, so gold equal to the price is enough.
TEST(EventsInnTest, AStayCostsThePriceAndRestoresEveryHitPoint) {
  struct Case {
    std::string price;
    int gold;
    Text offer;
  } cases[] = {
      {"10", 10, U"こんにちはひだまり亭です。一泊 10Gですが、お泊まりになりますか？"},
      {"100", 130, U"こんにちはひだまり亭です。一泊100Gですが、お泊まりになりますか？"},
      {"12345", 20000, U"こんにちはひだまり亭です。一泊345Gですが、お泊まりになりますか？"},
  };
  for (const auto& c : cases) {
    EventGame t;
    enterInn(t, c.price, c.gold);
    bool night = false;
    t.thenAnswer(true);
    // Scripted by hand where thenRead() would do for the text, because the screen has to be looked
    // at while the window is still open.
    t.windows().then("textw", [&](base::Form& w) {
      // The night covers the field while the three pages are read; the people stand still.
      const auto& tiles = t.rpgw()["Picture1"].picture;
      const auto& box = t.rpgw()["mapw"].picture;
      // Tiles are 32 pixels square on the sheet. The point (5, 7) inside tile 98 is the sample
      // compared with the field.
      int sx = 32 * t.game().tileSheetX[98] + 5, sy = 32 * t.game().tileSheetY[98] + 7;
      // Two squares far apart, the one at column 19, row 11 and the top left one, must both show
      // tile 98 for the night to count as covering the field.
      night = box.screenPixel(32 * 19 + 5, 32 * 11 + 7) == tiles.keptPixel(sx, sy) &&
              box.keptPixel(5, 7) == tiles.keptPixel(sx, sy);
      EXPECT_EQ(t.game().fieldAnimation, -1);
      t.note(w);
      while (w.isOpen()) w.userClick("push");
    });
    t.bump();
    ASSERT_EQ(t.shown.size(), 2u) << c.price;
    // The second page is the reply that thenAnswer() adds after the question.
    EXPECT_EQ(t.shown[0], (Shown{U"メッセージ", {c.offer, welcome}})) << c.price;
    EXPECT_EQ(t.shown[1].pages,
              (std::vector<Text>{U"では、ごゆっくりおくつろぎ下さい。", U"夜が更けていきます。",
                                 U"おはようございます。それではお気をつけてお出かけ下さい。"}));
    EXPECT_TRUE(night) << c.price;
    EXPECT_EQ(t.game().heroHp, 40);
    EXPECT_EQ(t.game().heroGold, c.gold - base::wholeValue(base::fromUtf8(c.price)));
    // The field moves again once the night is over; during it the flag was -1.
    EXPECT_EQ(t.game().fieldAnimation, 1);
    EXPECT_EQ(t.rpgw()["Label2"].caption.find(U"40") != Text::npos, true);
  }
}

TEST(EventsInnTest, NoStayWithTooLittleGoldOrAfterNo) {
  {
    EventGame t;
    // One G short of the price, the closest case to the one above that still pays.
    enterInn(t, "10", 9);
    t.thenAnswer(true);
    // The shortage is found only after the yes, so the refusal needs a second script.
    t.thenRead();
    t.bump();
    ASSERT_EQ(t.shown.size(), 2u);
    EXPECT_EQ(t.shown[1].pages,
              (std::vector<Text>{U"残念ですが、お金が足りません。またのおこしをお待ちしています"}));
    EXPECT_EQ(t.game().heroHp, 5);
    EXPECT_EQ(t.game().heroGold, 9);
  }
  {
    EventGame t;
    enterInn(t, "10", 50);
    t.thenAnswer(false);
    t.bump();
    ASSERT_EQ(t.shown.size(), 1u);
    EXPECT_EQ(t.shown[0].pages.back(), farewell);
    EXPECT_EQ(t.game().heroHp, 5);
    EXPECT_EQ(t.game().heroGold, 50);
  }
}

// A store clerk beside the hero selling foods 1 (水, 10G) and 13 (あめ玉, 5G) among others.
struct StoreGame {
  // The order of storeFoods is the order of the rows: food 13 is row 0 and food 1 is row 1. Slots
  // 1 to 5 of the food bag are taken, so a purchase lands in slot 6.
  StoreGame() {
    field_fixture::Map m;
    m.store = {"2", "", "", {{6, 5}}};
    m.storeFoods = "13,1,2,3,4,5,6,12";
    t.enter(m);
    t.game().heroGold = 100;
    t.game().foodBag = {0, 1, 1, 1, 1, 1};
  }
  // Opens the store by bumping into the clerk; the actions run on convw, which must close.
  void visit(std::function<void(base::Form&)> actions) {
    t.windows().then("convw", [&, actions](base::Form& w) {
      // Kept so that a test can read fields of the store window that a plain Form does not offer.
      // It is null until the first visit.
      convw = &static_cast<events::Convw&>(w);
      actions(w);
      ASSERT_FALSE(w.isOpen());
    });
    t.bump();
  }
  std::vector<Text> mado(base::Form& w) { return w["mado"].picture.printedLines(); }
  EventGame t;
  events::Convw* convw = nullptr;
};

TEST(EventsStoreTest, TheListShowsNamePriceAndGAndTheGreetingIsPrintedInLinesOfTen) {
  StoreGame store;
  auto& t = store.t;
  auto visit = [&](std::function<void(base::Form&)> actions) { store.visit(actions); };
  auto mado = [&](base::Form& w) { return store.mado(w); };
  visit([&](base::Form& w) {
    EXPECT_EQ(mado(w),
              (std::vector<Text>{U"こんにちはコンビニで", U"す。何かお買いになり", U"ますか？"}));
    EXPECT_EQ(w["List1"].items[0], U"あめ玉        5G");
    EXPECT_EQ(w["List1"].items[1], U"水         10G");
    EXPECT_EQ(w["List1"].items[7], U"元気の泉の水   300G");
    // The list stays locked until Command1 starts the buying.
    EXPECT_FALSE(w["List1"].enabled);
    // Leaves without choosing anything, so slot 6 stays empty.
    w.userClick("kyan");
  });
  EXPECT_EQ(t.game().foodBag[6], 0);
}

// Buying takes four steps in order: Command1 frees the list, a row is picked, ok accepts it, and
// push closes the window and carries the purchase out.
TEST(EventsStoreTest, BuyingPutsTheFoodBehindTheUsedSlotsAndTakesItsPrice) {
  StoreGame store;
  auto& t = store.t;
  auto visit = [&](std::function<void(base::Form&)> actions) { store.visit(actions); };
  auto mado = [&](base::Form& w) { return store.mado(w); };
  // Exactly the price of 水, which is enough and leaves 0.
  t.game().heroGold = 10;
  visit([&](base::Form& w) {
    w.userClick("Command1");
    EXPECT_TRUE(w["List1"].enabled);
    w.userPickRow("List1", 1);
    EXPECT_EQ(w["Label1"].caption, w["List1"].items[1]);
    w.userClick("ok");
    EXPECT_EQ(mado(w), (std::vector<Text>{U"       水ですね。", U"ありがとうございます。"}));
    EXPECT_EQ(w["push"].caption, U"OK");
    EXPECT_EQ(t.game().foodBag[6], 0) << "bought only when push closes the window";
    w.userClick("push");
  });
  // Food 1 goes into slot 6, the first free one behind the five taken, and just one is bought.
  EXPECT_EQ(t.game().foodBag[6], 1);
  EXPECT_EQ(t.game().foodBag[7], 0);
  EXPECT_EQ(t.game().heroGold, 0);
}

// Each row ends with push, the click that completes a purchase, and still nothing may change. The
// first two are refused at ok. In the last two ok had accepted あめ玉, but picking another row or
// clicking erabu afterwards drops it.
TEST(EventsStoreTest, RefusalsAndLinesNotConfirmedBuyNothing) {
  StoreGame store;
  struct Case {
    std::string name;
    int gold;
    std::array<world::I2, 9> bag;
    std::function<void(base::Form&)> actions;
    std::vector<Text> lines;
  } cases[] = {
      {"too little gold",
       9,
       {0, 1},
       [](base::Form& w) {
         w.userClick("Command1");
         w.userPickRow("List1", 1);
         w.userClick("ok");
       },
       {U"残念ですが、お金が足り", U"ません。またのおこしを", U"お待ちしています"}},
      {"a full food bag",
       500,
       {0, 1, 1, 1, 1, 1, 1, 1, 1},
       [](base::Form& w) {
         w.userClick("Command1");
         w.userPickRow("List1", 0);
         w.userClick("ok");
       },
       {U"残念ですがこれ以上もて", U"ませんね、またのおこし", U"をお待ちしています"}},
      {"another line picked after buying",
       500,
       {0, 1},
       [](base::Form& w) {
         w.userClick("Command1");
         w.userPickRow("List1", 0);
         w.userClick("ok");
         w.userPickRow("List1", 1);
       },
       {U"     あめ玉ですね。", U"ありがとうございます。"}},
      {"choosing again after buying",
       500,
       {0, 1},
       [](base::Form& w) {
         w.userClick("Command1");
         w.userPickRow("List1", 0);
         w.userClick("ok");
         w.userClick("erabu");
       },
       {U"     あめ玉ですね。", U"ありがとうございます。"}},
  };
  for (const auto& c : cases) {
    StoreGame s;
    s.t.game().heroGold = c.gold;
    s.t.game().foodBag = c.bag;
    s.visit([&](base::Form& w) {
      c.actions(w);
      // In the last two rows the thanks for あめ玉 are still on show although the purchase has been
      // dropped, so the printed text does not tell what is pending.
      EXPECT_EQ(s.mado(w), c.lines) << c.name;
      w.userClick("push");
    });
    EXPECT_EQ(s.t.game().foodBag, c.bag) << c.name;
    EXPECT_EQ(s.t.game().heroGold, c.gold) << c.name;
  }
}

// After a refusal nothing is pending: a second 買う says and plays nothing more, and only a line
// picked anew can be bought.
TEST(EventsStoreTest, ASecondBuyAfterARefusalDoesNothingUntilALineIsPickedAgain) {
  struct Case {
    std::string name;
    int gold;
    std::array<world::I2, 9> bag;
    int row;  // too dear, or any line with a full bag
    std::vector<Text> refusal;
  } cases[] = {
      {"too little gold",
       9,
       {0, 1},
       1,
       {U"残念ですが、お金が足り", U"ません。またのおこしを", U"お待ちしています"}},
      {"a full food bag",
       500,
       {0, 1, 1, 1, 1, 1, 1, 1, 1},
       0,
       {U"残念ですがこれ以上もて", U"ませんね、またのおこし", U"をお待ちしています"}},
  };
  for (const auto& c : cases) {
    StoreGame s;
    s.t.game().heroGold = c.gold;
    s.t.game().foodBag = c.bag;
    s.visit([&](base::Form& w) {
      w.userClick("Command1");
      w.userPickRow("List1", c.row);
      w.userClick("ok");
      ASSERT_EQ(s.mado(w), c.refusal) << c.name;
      // Counted after the first refusal, so that the check below sees only what the second ok
      // would play.
      const auto sounds = s.t.f.t.mixer.calls.size();
      w.userClick("ok");
      EXPECT_EQ(s.mado(w), c.refusal) << c.name;
      EXPECT_EQ(s.t.f.t.mixer.calls.size(), sounds) << c.name;
      // -1 means no goods are waiting for push.
      EXPECT_EQ(s.convw->pendingGoods, -1) << c.name;
      w.userClick("push");
    });
    EXPECT_EQ(s.t.game().foodBag, c.bag) << c.name;
    EXPECT_EQ(s.t.game().heroGold, c.gold) << c.name;
  }

  // The hero who could not pay for 水 can pay for あめ玉 picked afterwards.
  StoreGame s;
  // 9G is too little for 水 at 10G but covers あめ玉 at 5G, leaving 4G.
  s.t.game().heroGold = 9;
  s.visit([&](base::Form& w) {
    w.userClick("Command1");
    w.userPickRow("List1", 1);
    w.userClick("ok");
    // The second ok falls after the refusal and has nothing to act on; it must not spoil the pick
    // that follows.
    w.userClick("ok");
    w.userPickRow("List1", 0);
    w.userClick("ok");
    EXPECT_EQ(s.mado(w), (std::vector<Text>{U"     あめ玉ですね。", U"ありがとうございます。"}));
    w.userClick("push");
  });
  EXPECT_EQ(s.t.game().foodBag[6], 13);
  EXPECT_EQ(s.t.game().heroGold, 4);
}

TEST(EventsStoreTest, NoSaysFarewell) {
  StoreGame store;
  auto& t = store.t;
  auto visit = [&](std::function<void(base::Form&)> actions) { store.visit(actions); };
  auto mado = [&](base::Form& w) { return store.mado(w); };
  visit([&](base::Form& w) {
    // Command2 declines. The buying button disappears, and push is what closes the window.
    w.userClick("Command2");
    EXPECT_EQ(mado(w), (std::vector<Text>{U"それではまたのお越し", U"をお待ちしています。"}));
    EXPECT_FALSE(w["Command1"].visible);
    w.userClick("push");
  });
  EXPECT_EQ(t.game().heroGold, 100);
}

}  // namespace
