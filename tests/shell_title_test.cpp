// The title screen as a player uses it: pick a slot, type a name, confirm or cancel.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "services/textw.h"
#include "shell/title_screen.h"
#include "shell/title_screen_slots.h"
#include "support/message_reader.h"
#include "support/test_game.h"

namespace {

using testing_support::readWholeMessage;
using testing_support::TestGame;

// Plays the title screen through its controls: picking a row, typing a name, and confirming or
// cancelling. The fixture runs the start-up in its constructor, so slot files written later come
// too late for the list; tests that need their own build another TestGame and write the files
// before startUp. Windows that open on the way are answered by handlers queued with then or
// thenClick, which must happen before the click or key that opens them. The handlers run inside
// that click, so a message they store can be checked as soon as it returns.
struct TitleTest : ::testing::Test {
  TitleTest() { t.startUp(); }
  world::Rpgw& rpgw() { return t.rpgw(); }
  TestGame t;
};

TEST_F(TitleTest, ControlsStandWhereTheTitleScreenPutsThem) {
  struct Place {
    const char* name;
    const char32_t* caption;
    int left, top, width, height;
    bool visible;
  } places[] = {
      {"Label3", U"問題のレベル", 3960, 120, 1455, 255, true},
      {"Option1", U"上級", 3240, 480, 855, 375, true},
      {"Option2", U"中級", 4320, 480, 855, 375, true},
      {"Option3", U"初級", 5400, 480, 855, 375, true},
      {"Label6", U"問題の出題数", 4080, 1080, 1455, 255, true},
      {"Label8", U"少ない", 2520, 1440, 735, 255, true},
      {"HScroll1", U"", 3360, 1440, 2775, 270, true},
      {"Label10", U"多い", 6240, 1440, 615, 255, true},
      // The list is wide enough for each slot's name, level and place.
      {"Label13", U"冒険の書", 240, 2040, 1095, 255, true},
      {"List1", U"", 240, 2520, 3735, 1950, true},
      {"Label12", U"主人公名", 4200, 2040, 1095, 255, true},
      {"Text1", U"", 4200, 2400, 1095, 405, true},
      {"ok", U"OK", 5520, 2400, 735, 375, false},
      {"Command7", U"Help", 8640, 5880, 855, 375, true},
  };
  for (const auto& p : places) {
    const auto& c = rpgw()[p.name];
    EXPECT_EQ(c.caption, p.caption) << p.name;
    // Comparing the four numbers as one vector shows the whole rectangle when a control is
    // misplaced.
    EXPECT_EQ(std::vector<int>({c.left, c.top, c.width, c.height}),
              std::vector<int>({p.left, p.top, p.width, p.height}))
        << p.name;
    EXPECT_EQ(c.visible, p.visible) << p.name;
  }
  // The middle level and the middle of the scroll bar are the defaults a player gets without
  // touching anything.
  EXPECT_TRUE(rpgw()["Option2"].value);
  EXPECT_EQ(rpgw()["HScroll1"].scrollValue, 5);
  EXPECT_EQ(rpgw()["Text1"].maxLength, 8);
  // The map, its button, the timer and the command buttons stay off until an adventure begins.
  EXPECT_FALSE(rpgw()["mapw"].visible);
  EXPECT_FALSE(rpgw()["button1"].enabled);
  EXPECT_FALSE(rpgw()["Timer1"].enabled);
  for (const char* c : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"})
    EXPECT_FALSE(rpgw()[c].visible) << c;
}

TEST_F(TitleTest, AnOddNameGetsItsBlankAndTheRowShowsItWithout) {
  // The banner must hold a picture now, or finding it empty at the end would prove nothing.
  EXPECT_FALSE(rpgw()["titleBanner"].picture.kept().empty());
  // Rows count from 0 and slots from 1, so row 1 selects slot 2.
  rpgw().userPickRow("List1", 1);
  EXPECT_EQ(t.game.selectedSlot, 2);
  EXPECT_EQ(rpgw()["Text1"].text, U"");  // an empty slot waits for a name, not for its label
  EXPECT_TRUE(rpgw()["ok"].visible);
  EXPECT_EQ(rpgw().focus(), "Text1");
  rpgw().userType("Text1", U"たろう");
  // This runs while the confirmation is open, the moment when the box already has the padded name
  // and the row the bare one.
  t.windows.then("okw", [&](base::Form& okw) {
    EXPECT_EQ(rpgw()["Text1"].text, U"たろう ");
    EXPECT_EQ(rpgw()["List1"].items[1], U"たろう");
    // Where the confirmation has always had its centre, a little right of the main window's.
    EXPECT_EQ(okw.left + okw.width / 2, (9660 - 1110) / 2 + 1100 + 1110 / 2);
    // The centre lies 550 above the main window's: (7275 - 1545) / 2 - 550 + 772 = 3087.
    EXPECT_EQ(okw.top + okw.height / 2, (7275 - 1545) / 2 - 550 + 1545 / 2);
    EXPECT_EQ(okw["Label1"].caption, U"冒険の書 2 に「たろう」で新しい冒険を始めます");
    okw.userClick("Command1");
  });
  rpgw().userEnter();
  EXPECT_EQ(t.windows.opened, std::vector<std::string>{"okw"});
  EXPECT_EQ(t.game.heroName, U"たろう ");
  EXPECT_EQ(t.game.mapNo, 101);
  // The default middle level takes its monsters from MON12; the upper level, chosen in a later
  // test, takes them from MON13.
  EXPECT_EQ(t.game.monDir, t.install.appDir() + "MON12/");
  // The gold at the last save starts out equal to the hero's gold, although nothing has been saved
  // yet.
  EXPECT_EQ(t.game.goldAtSave, t.game.heroGold);
  // A run shows the title once: the banner's pixels are not kept for the rest of the adventure.
  EXPECT_FALSE(rpgw()["titleBanner"].visible);
  EXPECT_TRUE(rpgw()["titleBanner"].picture.kept().empty());
}

TEST_F(TitleTest, CancelRestoresTheRowAndKeepsTheSlot) {
  rpgw().userPickRow("List1", 3);
  rpgw().userType("Text1", U"じろう");
  // Command2 is the cancelling button of the confirmation, Command1 the one that goes ahead.
  t.windows.thenClick("okw", "Command2");
  rpgw().userClick("ok");
  EXPECT_EQ(rpgw()["List1"].items[3], U"未登録");
  EXPECT_EQ(rpgw()["Text1"].text, U"");
  EXPECT_FALSE(rpgw()["ok"].visible);
  EXPECT_EQ(rpgw().focus(), "List1");
  // Cancelling clears the name and hides the button but does not unpick the slot.
  EXPECT_EQ(t.game.selectedSlot, 4);
  // The cancel left the focus in the list, and Enter has to be pressed in the name box to count as
  // confirming.
  rpgw().setFocus("Text1");
  base::Text said;
  t.windows.then("textw", [&](base::Form& textw) { said = readWholeMessage(textw); });
  rpgw().userKey(13, 0, 13);  // the name box is empty: no adventure, but a word of why
  EXPECT_EQ(said, U"名前を入れてください。");
  // Only the first try reached the confirmation; the empty name was stopped by a message before a
  // second one could open.
  EXPECT_EQ(t.windows.opened, (std::vector<std::string>{"okw", "textw"}));
}

// Each name that cannot start an adventure is refused with its reason, by the OK button and by
// Enter in the name box alike, and the focus goes back into the box.
TEST_F(TitleTest, RefusedNamesSayWhy) {
  struct Case {
    const char32_t* name;
    bool pickSlot;
    const char32_t* reason;
  } cases[] = {
      {U"", true, U"名前を入れてください。"},
      {U"   ", true, U"名前を入れてください。"},
      {U"\u3000\u3000", true, U"名前を入れてください。"},
      {U"未登録", true, U"「未登録」は名前に使えません。"},
      {U"読めない記録", true, U"「読めない記録」は名前に使えません。"},
      {U"たろう", false, U"冒険の書をえらんでください。"},
  };
  for (const auto& c : cases) {
    for (bool byButton : {true, false}) {
      if (byButton && !c.pickSlot) continue;  // the OK button shows only once a slot is picked
      TestGame g;
      g.startUp();
      auto& main = g.rpgw();
      if (c.pickSlot) main.userPickRow("List1", 0);
      main["Text1"].text = c.name;
      base::Text said;
      g.windows.then("textw", [&](base::Form& textw) { said = readWholeMessage(textw); });
      if (byButton) {
        main.userClick("ok");
      } else {
        main.setFocus("Text1");
        main.userKey(13, 0, 13);
      }
      std::string shown = base::toUtf8(c.name) + (byButton ? " (button)" : " (Enter)");
      EXPECT_EQ(said, c.reason) << shown;
      EXPECT_EQ(g.windows.opened, std::vector<std::string>{"textw"}) << shown;
      EXPECT_EQ(main.focus(), "Text1") << shown;
    }
  }
}

TEST_F(TitleTest, ContinuingUsesTheStoredName) {
  t.install.writeData(
      "DATA1/SAVE3.DAT",
      "\"ゆうき\",5,40,300,77,1,1\n\"3\",4,5,\"102\"\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0");
  // The fixture's game has already read its slots, so the stored hero is tested in a second game
  // that starts after its file is written.
  TestGame fresh;
  fresh.install.writeData(
      "DATA1/SAVE3.DAT",
      "\"ゆうき\",5,40,300,77,1,1\n\"3\",4,5,\"102\"\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0");
  fresh.startUp();
  auto& main = fresh.rpgw();
  main.userClick("Option1");
  main.userPickRow("List1", 2);
  EXPECT_EQ(main["Text1"].text, U"ゆうき");
  // Whatever is typed over the name of a used slot is ignored: the confirmation and the game both
  // keep the stored one.
  main["Text1"].text = U"べつのな";
  fresh.windows.then("okw", [&](base::Form& okw) {
    EXPECT_EQ(okw["Label1"].caption, U"冒険の書 3 の「ゆうき」の冒険を続けます");
    okw.userClick("Command1");
  });
  main.userClick("ok");
  EXPECT_EQ(fresh.game.heroName, U"ゆうき");
  EXPECT_EQ(fresh.game.heroGold, 77);
  // Both values come from the slot: 77 is the fifth field of its first row.
  EXPECT_EQ(fresh.game.goldAtSave, 77);
  EXPECT_EQ(fresh.game.monDir, fresh.install.appDir() + "MON13/");
}

// One broken slot file neither stops the start-up nor locks out the other slots: its row says so,
// the name box stays empty, and going on with it tells why in plain words, the file and the line,
// and goes back to the choice of a slot.
TEST(TitleBrokenSlotTest, AnUnreadableSlotIsListedAndToldButTheOthersWork) {
  const std::string hero =
      "\"ゆうき\",5,40,300,77,1,1\n\"101\",4,5,\"101\"\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0";
  struct Case {
    const char* what;
    std::function<void(testing_support::TempInstall&)> breakIt;
    int slot;
    const char32_t* words;
  } cases[] = {
      {"bytes that are not CP932",
       [](auto& i) { i.writeBytes("DATA1/SAVE2.DAT", "\"\x82\xFF\",1\r\n"); }, 2,
       U"冒険の書２は読めません読めない文字があります。DATA1/SAVE2.DAT の 1 行目。"},
      {"an empty file", [](auto& i) { i.writeBytes("DATA1/SAVE4.DAT", ""); }, 4,
       U"冒険の書４は読めません記録がとちゅうで切れています。DATA1/SAVE4.DAT の 1 行目。"},
      {"a file cut short",
       [](auto& i) { i.writeData("DATA1/SAVE5.DAT", "\"ゆうき\",5,40,300,77,1,1"); }, 5,
       U"冒険の書５は読めません記録がとちゅうで切れています。DATA1/SAVE5.DAT の 2 行目。"},
      {"a missing file", [](auto& i) { i.remove("DATA1/SAVE6.DAT"); }, 6,
       U"冒険の書６は読めませんファイルがありません。DATA1/SAVE6.DAT。"},
      {"a folder in the file's place",
       [](auto& i) {
         i.remove("DATA1/SAVE1.DAT");
         std::filesystem::create_directories(i.dir() / "DATA1/SAVE1.DAT");
       },
       1, U"冒険の書１は読めませんファイルのはずの所にフォルダーがあります。DATA1/SAVE1.DAT。"},
      {"a broken chest table",
       [&](auto& i) {
         i.writeData("DATA1/SAVE7.DAT", hero);
         i.writeData("DATA1/TAKARA7.DAT", "1,100,0\n2,x,0");
       },
       7, U"冒険の書７は読めません数のはずの所が数ではありません。DATA1/TAKARA7.DAT の 2 行目。"},
      {"lines after the records",
       [&](auto& i) { i.writeData("DATA1/SAVE3.DAT", hero + "\n\n\"もう一人\",1"); }, 3,
       U"冒険の書３は読めません記録のあとに、よけいなものがあります。DATA1/SAVE3.DAT の 7 行目。"},
      {"NUL bytes after the records",
       [&](auto& i) {
         i.writeBytes("DATA1/SAVE3.DAT",
                      testing_support::dataFileBytes(hero) + std::string(4, '\0'));
       },
       3,
       U"冒険の書３は読めません記録のあとに、よけいなものがあります。DATA1/SAVE3.DAT の 6 行目。"},
      {"a map number that names no map",
       [](auto& i) {
         i.writeData("DATA1/SAVE2.DAT",
                     "\"はな\",3,40,300,77,1,1\n\"250\",4,5,\"101\"\n0,0,0,0,0,0,0,0\n"
                     "0,0,0,0,0,0,0,0\n0,0,0");
       },
       2, U"冒険の書２は読めません主人公のいる地図がありません。DATA1/SAVE2.DAT の 2 行目。"},
      {"a town to return to that names no map",
       [](auto& i) {
         i.writeData("DATA1/SAVE2.DAT",
                     "\"はな\",3,40,300,77,1,1\n\"101\",4,5,\"999\"\n0,0,0,0,0,0,0,0\n"
                     "0,0,0,0,0,0,0,0\n0,0,0");
       },
       2, U"冒険の書２は読めません主人公のもどる町の地図がありません。DATA1/SAVE2.DAT の 2 行目。"},
      // A file grown by accident is refused by its size, before a byte of it is read.
      {"a file of two gigabytes",
       [](auto& i) { std::filesystem::resize_file(i.dir() / "DATA1/SAVE4.DAT", 2LL << 30); }, 4,
       U"冒険の書４は読めませんファイルが大きすぎます。DATA1/SAVE4.DAT。"},
  };
  for (const auto& c : cases) {
    TestGame t;
    t.install.writeData("DATA1/SAVE8.DAT", hero);
    c.breakIt(t.install);
    ASSERT_NO_THROW(t.startUp()) << c.what;
    auto& rpgw = t.rpgw();
    for (int k = 1; k <= 8; ++k) {
      base::Text row = k == c.slot ? U"読めない記録"
                       : k == 8    ? U"ゆうき Lv5 はじまりの村"
                                   : U"未登録";
      EXPECT_EQ(rpgw["List1"].items[static_cast<std::size_t>(k - 1)], row) << c.what << " " << k;
    }

    // Not a hero: the name box stays empty, and the slot says why it cannot be played.
    rpgw.userPickRow("List1", c.slot - 1);
    EXPECT_EQ(rpgw["Text1"].text, U"") << c.what;
    base::Text said;
    t.windows.then("textw", [&](base::Form& textw) { said = readWholeMessage(textw); });
    rpgw.userClick("ok");
    EXPECT_EQ(said, base::Text(c.words) + U"ほかの冒険の書をえらんでください。") << c.what;
    EXPECT_EQ(t.windows.opened, std::vector<std::string>{"textw"}) << c.what;
    // Back at the choice of a slot, with nothing of the broken one taken over.
    EXPECT_TRUE(rpgw["List1"].visible) << c.what;
    EXPECT_FALSE(rpgw["mapw"].visible) << c.what;
    EXPECT_EQ(rpgw["List1"].items[static_cast<std::size_t>(c.slot - 1)], U"読めない記録");
    EXPECT_EQ(rpgw["Text1"].text, U"") << c.what;
    EXPECT_FALSE(rpgw["ok"].visible) << c.what;
    EXPECT_EQ(rpgw.focus(), "List1") << c.what;

    // The other slots work: slot 8 continues its hero.
    rpgw.userPickRow("List1", 7);
    t.windows.thenClick("okw", "Command1");
    rpgw.userClick("ok");
    EXPECT_TRUE(rpgw["mapw"].visible) << c.what;
    EXPECT_EQ(t.game.heroName, U"ゆうき") << c.what;
    EXPECT_EQ(t.game.heroGold, 77) << c.what;
    EXPECT_EQ(t.game.heroLevel, 5) << c.what;
  }
}

// The message of an unreadable slot comes in whole pages of the message window: no page runs on
// below the box, and no file name is cut between two lines.
TEST(TitleBrokenSlotTest, TheReasonFillsWholePagesInThePlayersWords) {
  base::DataError error("mirukadora/SAVE2.DAT", 12, "expected a level from 1 to 50, found 99");
  auto pages = shell::unreadableSlotPages(2, error);
  ASSERT_EQ(pages.size(), 4u);
  TestGame t;
  services::Textw textw(t.game);
  const auto& mado = textw["mado"];
  const auto box = static_cast<std::size_t>(base::linesShown(mado.picture, mado.font.points));
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::string page = base::toUtf8(pages[p]);
    EXPECT_LE(services::messageLines(pages[p]).size(), box) << page;
    // The reader's English stays on the terminal; only the file's name is written in letters.
    if (p != 2) {
      EXPECT_EQ(page.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << page;
    }
  }
  EXPECT_EQ(pages[1], U"数が、ありうるはんいの外にあります。");
  auto where = services::messageLines(pages[2]);
  EXPECT_EQ(where[0], U"mirukadora/");
  EXPECT_EQ(where[2], U"SAVE2.DAT の 12 ");
}

// Each row tells the adventures apart: the hero's name, level and the place where it was saved,
// with the hero's name in a house's title; picking a row still gives the bare name.
TEST(TitleSlotListTest, RowsShowTheNameTheLevelAndThePlace) {
  TestGame t;
  t.install.writeData(
      "DATA1/SAVE2.DAT",
      "\"ゆうき\",5,40,300,77,1,1\n\"111\",4,5,\"101\"\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0");
  t.install.writeData(
      "DATA1/SAVE5.DAT",
      "\"たろう \",12,90,900,10,1,1\n\"102\",4,5,\"102\"\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0");
  t.install.writeData(
      "DATA1/SAVE6.DAT",
      "\"はな\",3,40,300,77,1,1\n\"250\",4,5,\"101\"\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0");
  t.startUp();
  auto& items = t.rpgw()["List1"].items;
  EXPECT_EQ(items[1], U"ゆうき Lv5 ゆうきの家");
  EXPECT_EQ(items[4], U"たろう Lv12 港の町");
  EXPECT_EQ(items[5], U"読めない記録");  // a map that is gone cannot be played on
  EXPECT_EQ(items[0], U"未登録");
  t.rpgw().userPickRow("List1", 4);
  EXPECT_EQ(t.rpgw()["Text1"].text, U"たろう ");
}

// The steps are 25 minus twice the bar's value: 1 gives 23, 5 gives 15 and 9 gives 7. Further
// right means fewer steps between rolls.
TEST(TitleScrollTest, ScrollBarSetsTheStepsBetweenRolls) {
  struct Case {
    int value;
    int steps;
  } cases[] = {{1, 23}, {5, 15}, {9, 7}};
  for (const auto& c : cases) {
    TestGame t;
    t.startUp();
    auto& rpgw = t.rpgw();
    // The bar is moved before the confirmation, and its effect is read from the game once the
    // adventure has started.
    rpgw.userScroll("HScroll1", c.value);
    rpgw.userPickRow("List1", 0);
    rpgw["Text1"].text = U"あい";
    t.windows.thenClick("okw", "Command1");
    rpgw.userClick("ok");
    EXPECT_EQ(t.game.encounterSteps, c.steps) << c.value;
  }
}

TEST_F(TitleTest, TheNameBoxRefusesADoubleQuoteAndSaysWhy) {
  rpgw().userPickRow("List1", 0);
  base::Text said;
  t.windows.then("textw", [&](base::Form& textw) { said = readWholeMessage(textw); });
  rpgw().userType("Text1", U"a\"b");
  // Only the quote is dropped; the letters typed before and after it stay.
  EXPECT_EQ(rpgw()["Text1"].text, U"ab");
  EXPECT_EQ(said, U"名前に「\"」は使えません。");
  EXPECT_EQ(rpgw().focus(), "Text1");

  // Pasting brings in the whole text at once, so the forbidden character is cut out of the middle
  // and the rest is kept.
  struct Case {
    const char32_t* pasted;
    const char32_t* kept;
    const char32_t* reason;
  } cases[] = {
      {U"x\"y", U"xy", U"名前に「\"」は使えません。"},
      {U"x\U0001F600z", U"xz", U"その文字は名前に使えません。"},
      {U"はなこ", U"はなこ", nullptr},
  };
  for (const auto& c : cases) {
    // Cleared each time, so a message from the previous case cannot pass for one of this case.
    said.clear();
    // A null reason means no window may open, so no answer is queued and the text must stay empty.
    if (c.reason)
      t.windows.then("textw", [&](base::Form& textw) { said = readWholeMessage(textw); });
    rpgw().userEditText("Text1", c.pasted);
    EXPECT_EQ(rpgw()["Text1"].text, c.kept);
    EXPECT_EQ(said, c.reason ? base::Text(c.reason) : base::Text()) << base::toUtf8(c.pasted);
  }
}

TEST_F(TitleTest, CaptionFromTheMapTitle) {
  t.game.heroName = U"はな";
  // An empty title leaves the bare program name. Otherwise the first star becomes the hero's name
  // and a later one stays: "*と*" turns into "はなと*".
  struct Case {
    const char32_t* title;
    const char32_t* caption;
  } cases[] = {{U"", U"ミルカドラ１"},
               {U"*の家", U"ミルカドラ１  ：はなの家"},
               {U"*と*", U"ミルカドラ１  ：はなと*"},
               {U"はじまりの村", U"ミルカドラ１  ：はじまりの村"}};
  for (const auto& c : cases) {
    t.game.map.mapTitle = c.title;
    world::setCaption(t.game);
    EXPECT_EQ(rpgw().caption, c.caption);
  }
}

TEST_F(TitleTest, ResizeKeepsTheSizeUnlessMinimised) {
  rpgw().width = 5000;
  // A normal window springs back to its fixed size, here from 5000 to 9660.
  rpgw().resize();
  EXPECT_EQ(rpgw().width, 9660);
  // While minimised, the size must be left alone, so the height of 100 survives the same call.
  rpgw().minimised = true;
  rpgw().height = 100;
  rpgw().resize();
  EXPECT_EQ(rpgw().height, 100);
}

}  // namespace
