// The title screen as a player uses it: pick a slot, type a name, confirm or cancel.
#include <gtest/gtest.h>

#include "shell/title_screen.h"
#include "support/test_game.h"

namespace {

using testing_support::TestGame;

struct TitleTest : ::testing::Test {
  TitleTest() { t.startUp(); }
  shell::Rpgw& rpgw() { return t.rpgw(); }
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
      {"Label13", U"冒険の書", 2880, 2040, 1095, 255, true},
      {"List1", U"", 2880, 2520, 1095, 1950, true},
      {"Label12", U"主人公名", 4200, 2040, 1095, 255, true},
      {"Text1", U"", 4200, 2400, 1095, 405, true},
      {"ok", U"OK", 5520, 2400, 735, 375, false},
      {"Command7", U"Help", 8640, 5880, 855, 375, true},
  };
  for (const auto& p : places) {
    const auto& c = rpgw()[p.name];
    EXPECT_EQ(c.caption, p.caption) << p.name;
    EXPECT_EQ(std::vector<int>({c.left, c.top, c.width, c.height}),
              std::vector<int>({p.left, p.top, p.width, p.height}))
        << p.name;
    EXPECT_EQ(c.visible, p.visible) << p.name;
  }
  EXPECT_TRUE(rpgw()["Option2"].value);
  EXPECT_EQ(rpgw()["HScroll1"].scrollValue, 5);
  EXPECT_EQ(rpgw()["Text1"].maxLength, 8);
  EXPECT_FALSE(rpgw()["mapw"].visible);
  EXPECT_FALSE(rpgw()["button1"].enabled);
  EXPECT_FALSE(rpgw()["Timer1"].enabled);
  for (const char* c : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"})
    EXPECT_FALSE(rpgw()[c].visible) << c;
}

TEST_F(TitleTest, AnOddNameGetsItsBlankAndTheRowShowsItWithout) {
  rpgw().userPickRow("List1", 1);
  EXPECT_EQ(t.game.selectedSlot, 2);
  EXPECT_EQ(rpgw()["Text1"].text, U"未登録");
  EXPECT_TRUE(rpgw()["ok"].visible);
  EXPECT_EQ(rpgw().focus(), "Text1");
  rpgw()["Text1"].text.clear();
  rpgw().userType("Text1", U"たろう");
  t.windows.then("okw", [&](base::Form& okw) {
    EXPECT_EQ(rpgw()["Text1"].text, U"たろう ");
    EXPECT_EQ(rpgw()["List1"].items[1], U"たろう");
    // Where the confirmation has always had its centre, a little right of the main window's.
    EXPECT_EQ(okw.left + okw.width / 2, (9660 - 1110) / 2 + 1100 + 1110 / 2);
    EXPECT_EQ(okw.top + okw.height / 2, (7275 - 1545) / 2 - 550 + 1545 / 2);
    EXPECT_EQ(okw["Label1"].caption, U"冒険の書 2 に「たろう」で新しい冒険を始めます");
    okw.userClick("Command1");
  });
  rpgw().userEnter();
  EXPECT_EQ(t.windows.opened, std::vector<std::string>{"okw"});
  EXPECT_EQ(t.game.heroName, U"たろう ");
  EXPECT_EQ(t.game.mapNo, U"101");
  EXPECT_EQ(t.game.monDir, t.install.appDir() + "MON12/");
  EXPECT_EQ(t.game.goldAtSave, t.game.heroGold);
}

TEST_F(TitleTest, CancelRestoresTheRowAndKeepsTheSlot) {
  rpgw().userPickRow("List1", 3);
  rpgw()["Text1"].text.clear();
  rpgw().userType("Text1", U"じろう");
  t.windows.thenClick("okw", "Command2");
  rpgw().userClick("ok");
  EXPECT_EQ(rpgw()["List1"].items[3], U"未登録");
  EXPECT_EQ(rpgw()["Text1"].text, U"");
  EXPECT_FALSE(rpgw()["ok"].visible);
  EXPECT_EQ(rpgw().focus(), "List1");
  EXPECT_EQ(t.game.selectedSlot, 4);
  rpgw().setFocus("Text1");
  rpgw().userEnter();  // the name box is empty: nothing opens
  EXPECT_EQ(t.windows.opened.size(), 1u);
}

TEST_F(TitleTest, UnacceptableNamesOpenNothing) {
  rpgw().userEnter();  // no slot picked
  rpgw().userPickRow("List1", 0);
  rpgw().userClick("ok");  // the box still says 未登録
  EXPECT_EQ(rpgw().focus(), "Text1");
  EXPECT_TRUE(t.windows.opened.empty());
}

TEST_F(TitleTest, ContinuingUsesTheStoredName) {
  t.install.writeData(
      "DATA1/SAVE3.DAT",
      "\"ゆうき\",5,40,300,77,1,1\n\"3\",4,5,\"102\"\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0");
  TestGame fresh;
  fresh.install.writeData(
      "DATA1/SAVE3.DAT",
      "\"ゆうき\",5,40,300,77,1,1\n\"3\",4,5,\"102\"\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0");
  fresh.startUp();
  auto& main = fresh.rpgw();
  main.userClick("Option1");
  main.userPickRow("List1", 2);
  main["Text1"].text = U"べつのな";
  fresh.windows.then("okw", [&](base::Form& okw) {
    EXPECT_EQ(okw["Label1"].caption, U"冒険の書 3 の「ゆうき」の冒険を続けます");
    okw.userClick("Command1");
  });
  main.userClick("ok");
  EXPECT_EQ(fresh.game.heroName, U"ゆうき");
  EXPECT_EQ(fresh.game.heroGold, 77);
  EXPECT_EQ(fresh.game.goldAtSave, 77);
  EXPECT_EQ(fresh.game.monDir, fresh.install.appDir() + "MON13/");
}

TEST(TitleScrollTest, ScrollBarSetsTheStepsBetweenRolls) {
  struct Case {
    int value;
    int steps;
  } cases[] = {{1, 23}, {5, 15}, {9, 7}};
  for (const auto& c : cases) {
    TestGame t;
    t.startUp();
    auto& rpgw = t.rpgw();
    rpgw.userScroll("HScroll1", c.value);
    rpgw.userPickRow("List1", 0);
    rpgw["Text1"].text = U"あい";
    t.windows.thenClick("okw", "Command1");
    rpgw.userClick("ok");
    EXPECT_EQ(t.game.encounterSteps, c.steps) << c.value;
  }
}

TEST_F(TitleTest, TheNameBoxRefusesADoubleQuote) {
  rpgw().userPickRow("List1", 0);
  rpgw()["Text1"].text.clear();
  rpgw().userType("Text1", U"a\"b");
  EXPECT_EQ(rpgw()["Text1"].text, U"ab");
  rpgw()["Text1"].text = U"x\"y\U0001F600z";  // pasted
  rpgw().change("Text1");
  EXPECT_EQ(rpgw()["Text1"].text, U"xyz");
}

TEST_F(TitleTest, CaptionFromTheMapTitle) {
  t.game.heroName = U"はな";
  struct Case {
    const char32_t* title;
    const char32_t* caption;
  } cases[] = {{U"", U"ミルカドラ１"},
               {U"*の家", U"ミルカドラ１  ：はなの家"},
               {U"*と*", U"ミルカドラ１  ：はなと*"},
               {U"はじまりの村", U"ミルカドラ１  ：はじまりの村"}};
  for (const auto& c : cases) {
    t.game.mapTitle = c.title;
    shell::setCaption(t.game);
    EXPECT_EQ(rpgw().caption, c.caption);
  }
}

TEST_F(TitleTest, ResizeKeepsTheSizeUnlessMinimised) {
  rpgw().width = 5000;
  rpgw().resize();
  EXPECT_EQ(rpgw().width, 9660);
  rpgw().minimised = true;
  rpgw().height = 100;
  rpgw().resize();
  EXPECT_EQ(rpgw().height, 100);
}

}  // namespace
