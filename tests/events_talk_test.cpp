// Signs and talkers: the hero's name, questions, the condition form, and the ending's lines.
#include <gtest/gtest.h>

#include "base/data_error.h"
#include "battle/story_files.h"
#include "events/events.h"
#include "events_fixture.h"

namespace {

using base::Text;
using events_fixture::EventGame;
using events_fixture::Shown;

// Kind 6 is captioned as a sign, 3 and 9 as talk. The star is replaced once on each page: the
// first page keeps its second *, while the second page gets the name again for its own first one.
TEST(EventsTalkTest, PlainTalkShowsTwoPagesWithTheFirstStarGivenTheHerosName) {
  struct Case {
    std::string kind;
    Text caption;
  } cases[] = {{"6", U"看板"}, {"3", U"会話"}, {"9", U"会話"}};
  for (const auto& c : cases) {
    EventGame t;
    t.enterBeside(c.kind, "やあ*さん、勇者*よ", "*の家はあっち");
    t.thenRead();
    t.bump();
    ASSERT_EQ(t.shown.size(), 1u) << c.kind;
    EXPECT_EQ(t.shown[0], (Shown{c.caption, {U"やあたろうさん、勇者*よ", U"たろうの家はあっち"}}))
        << c.kind;
    EXPECT_EQ(t.game().heroX, 5) << "the hero stays before the person";
  }
}

// A leading ? makes the first text a question and is not shown itself. The second text is cut at
// +, with the reply to yes before it and the reply to no after it.
TEST(EventsTalkTest, AQuestionShowsTheReplyToTheAnswer) {
  for (bool yes : {true, false}) {
    EventGame t;
    t.enterBeside("4", "?算数はすき？", "それはよかった+そのうちすきになるよ");
    t.thenAnswer(yes);
    t.bump();
    ASSERT_EQ(t.shown.size(), 1u);
    EXPECT_EQ(
        t.shown[0].pages,
        (std::vector<Text>{U"算数はすき？", yes ? U"それはよかった" : U"そのうちすきになるよ"}));
  }
}

// The form is /asked/goal/pages. A hero who holds the goal is told to hurry on. Otherwise a hero
// who meets what is asked gets the person's second text, and anyone else gets the pages inside the
// form. For asked 50, 51G is enough and 50G is not; 7 must be in the bag and 25 among the crests.
// Both goal names in the hurry line are padded to eight characters.
TEST(EventsTalkTest, TheConditionFormHurriesOnOrSpeaksByWhatTheHeroHolds) {
  const Text hurry = U"貝がら     をてにいれたのなら、先を急いで！";
  struct Case {
    std::string name;
    std::string text1;
    int gold;
    std::array<world::I2, 9> bag;
    std::array<world::I2, 4> crests;
    std::vector<Text> pages;
  } cases[] = {
      {"holding the goal", "/50/12/X+Y", 0, {0, 5, 12}, {}, {hurry}},
      {"more gold than asked", "/50/12/X+Y", 51, {}, {}, {U"P", U"Q"}},
      {"exactly the gold asked", "/50/12/X+Y", 50, {}, {}, {U"X", U"Y"}},
      {"the item asked", "/7/12/X+Y", 0, {0, 7}, {}, {U"P", U"Q"}},
      {"an item after an empty slot does not count",
       "/7/12/X+Y",
       0,
       {0, 5, 0, 7},
       {},
       {U"X", U"Y"}},
      {"owning the crest aimed at",
       "/25/26/X+Y",
       0,
       {},
       {0, 0, 0, 26},
       {U"根気の紋章   をてにいれたのなら、先を急いで！"}},
      {"owning the crest asked", "/25/26/X+Y", 0, {}, {0, 0, 25, 0}, {U"P", U"Q"}},
      {"a crest in the bag is no crest", "/25/26/X+Y", 0, {0, 25}, {}, {U"X", U"Y"}},
  };
  for (const auto& c : cases) {
    EventGame t;
    t.enterBeside("5", c.text1, "P+Q");
    t.game().heroGold = c.gold;
    t.game().itemBag = c.bag;
    t.game().crests = c.crests;
    t.thenRead();
    t.bump();
    ASSERT_EQ(t.shown.size(), 1u) << c.name;
    EXPECT_EQ(t.shown[0].pages, c.pages) << c.name;
    EXPECT_EQ(t.shown[0].caption, U"会話") << c.name;
  }
}

// Only the text about to be shown must have its +. With 51G the second text PQ is used and fails,
// although X+Y is sound; with 50G it is the form's XY that fails. The last row has no pages in the
// form at all.
TEST(EventsTalkTest, AMarkedTextWithoutThePlusOfThePagesShownIsBrokenMapData) {
  struct Case {
    std::string text1, text2;
    int gold;
  } cases[] = {{"?いい？", "はい", 0},
               {"/50/12/X+Y", "PQ", 51},
               {"/50/12/XY", "P+Q", 50},
               {"/50/12", "P+Q", 50}};
  for (const auto& c : cases) {
    EventGame t;
    t.enterBeside("5", c.text1, c.text2);
    t.game().heroGold = c.gold;
    // Called directly, not through bump(), and with no window queued: the broken text must be
    // found before a message opens.
    EXPECT_THROW(events::talkTo(t.game(), 1), base::DataError) << c.text1 << " " << c.text2;
  }
}

TEST(EventsTalkTest, AfterTheClearThePeopleSpeakTheEndingAndASignItsOwnText) {
  EventGame t;
  t.enterBeside("3", "いつもの", "ことば");
  t.game().gameCleared = 1;
  for (int r = 1; r <= 4; ++r) {
    // The first index is the page and the second the speaker's line. The star stays in the stored
    // line and becomes the name when it is spoken.
    t.game().endingLines[1][r] = U"行" + base::numText(r) + U"の*";
    t.game().endingLines[2][r] = U"おわり";
  }
  t.thenRead();
  t.bump();
  ASSERT_EQ(t.shown.size(), 1u);
  EXPECT_EQ(t.shown[0], (Shown{U"会話", {U"行1のたろう", U"おわり"}}));

  for (int n : {0, 5}) {
    t.thenRead();
    events::talkAfterClear(t.game(), n);
    EXPECT_EQ(t.shown.back().pages[0], U"行4のたろう") << n;
  }

  // A sign shows its own text even after the clear; this game has no ending lines set, so it needs
  // none.
  EventGame sign;
  sign.enterBeside("6", "看板の", "ことば");
  sign.game().gameCleared = 1;
  sign.thenRead();
  sign.bump();
  ASSERT_EQ(sign.shown.size(), 1u);
  EXPECT_EQ(sign.shown[0], (Shown{U"看板", {U"看板の", U"ことば"}}));
}

TEST(EventsTalkTest, TheStoryFilesAreReadWithTheHerosName) {
  EventGame t;
  // Each record is one speaker's line with its two pages, so 行目, the second field of the second
  // record, lands in [2][2].
  t.f.t.install.writeData("DATA1/MESSAGE.DAT", "\"*、おかえり\",\"ありがとう\"\n\"二\",\"行目\"\n");
  std::string story;
  // Two stars in each line show that only the first becomes the name. Unlike the ending lines,
  // these get it while they are read.
  for (int k = 0; k < 9; ++k) story += "\"L" + std::to_string(k) + "の*と*\"\n";
  t.f.t.install.writeData("DATA1/lastmesg.txt", story);
  t.game().heroName = U"はな";
  battle::readEndingLines(t.game());
  EXPECT_EQ(t.game().endingLines[1][1], U"*、おかえり") << "the name is given when spoken";
  EXPECT_EQ(t.game().endingLines[2][2], U"行目");
  auto lines = battle::readLastMessages(t.game());
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], U"L0のはなと*");
  EXPECT_EQ(lines[8], U"L8のはなと*");

  std::string tooLong;
  // Nine lines are read, but fifteen are more than the reader accepts.
  for (int k = 0; k < 15; ++k) tooLong += "\"L\"\n";
  t.f.t.install.writeData("DATA1/lastmesg.txt", tooLong);
  EXPECT_THROW(battle::readLastMessages(t.game()), base::DataError);
  // Five records, one more than the four speakers' lines that the ending uses.
  t.f.t.install.writeData("DATA1/MESSAGE.DAT", "a,b\nc,d\ne,f\ng,h\ni,j\n");
  EXPECT_THROW(battle::readEndingLines(t.game()), base::DataError);
}

TEST(EventsTalkTest, TheShippedStoryFilesCanBeRead) {
  EventGame t;
  // Nothing is written here first, so the files that come with the install are read. They must
  // give at least the nine closing messages and a first page for each of the four lines.
  EXPECT_GE(battle::readLastMessages(t.game()).size(), 9u);
  battle::readEndingLines(t.game());
  for (int r = 1; r <= 4; ++r) EXPECT_FALSE(t.game().endingLines[1][r].empty()) << r;
}

}  // namespace
