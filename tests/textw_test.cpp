// The message window as a player reads it: pieces of 14 characters, pages by PUSH, yes and no.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/clickw.h"
#include "services/textw.h"
#include "sound/sound.h"
#include "support/test_game.h"

namespace {

using base::Text;
using Lines = std::vector<Text>;
using testing_support::TestGame;

struct MessageTest : ::testing::Test {
  MessageTest() {
    game().soundDir = t.install.appDir() + "MCI/";
    sound::initSound(game().sound, game().windows);
  }
  world::Game& game() { return t.game; }
  const Lines& shown(base::Form& textw) { return textw["mado"].picture.printedLines(); }
  // Effects played on the effect channel since the last call.
  int effectsPlayed() {
    int n = static_cast<int>(
        std::count_if(t.mixer.calls.begin(), t.mixer.calls.end(),
                      [](const std::string& c) { return c.rfind("play 2 ", 0) == 0; }));
    t.mixer.calls.clear();
    return n;
  }
  TestGame t;
};

TEST_F(MessageTest, TextsArePrintedInPiecesOfFourteenEachFollowedByAnEmptyLine) {
  const Text fourteen = U"あいうえおかきくけこさしすせ";
  struct Case {
    Text text;
    Lines lines;
  } cases[] = {
      {fourteen, {fourteen, U""}},
      {fourteen + U"そ", {fourteen, U"", U"そ", U""}},
      {fourteen + fourteen, {fourteen, U"", fourteen, U""}},
      {fourteen + fourteen + U"ab", {fourteen, U"", fourteen, U"", U"ab", U""}},
      {U"", {U"", U""}},
  };
  for (const auto& c : cases) {
    t.windows.then("textw", [&](base::Form& textw) {
      EXPECT_EQ(shown(textw), c.lines) << base::toUtf8(c.text);
      textw.userClick("push");
    });
    services::showMessage(game(), {c.text});
  }
}

TEST_F(MessageTest, PagesAreAddedUnderEachOtherAndTheLastPushCloses) {
  auto& rpgw = t.rpgw();
  rpgw.left = 300;
  rpgw.top = 450;
  int pushes = 0;
  effectsPlayed();
  t.windows.then("textw", [&](base::Form& textw) {
    EXPECT_EQ(textw.caption, U"メッセージ");
    EXPECT_EQ(textw.left, 300 + (9660 - 3735) / 2);
    EXPECT_EQ(textw.top, 450 + (7275 - 3330) / 2);
    EXPECT_EQ(textw.width, 3735);
    EXPECT_EQ(textw.height, 3330);
    EXPECT_TRUE(textw["push"].visible);
    EXPECT_FALSE(textw["hai"].visible);
    EXPECT_FALSE(textw["iie"].visible);
    EXPECT_EQ(effectsPlayed(), 1);  // the opening
    EXPECT_EQ(shown(textw), (Lines{U"ひとつめ", U""}));
    while (textw.isOpen()) {
      textw.userEnter();  // PUSH is the default button
      ++pushes;
      if (pushes == 1) {
        EXPECT_EQ(shown(textw), (Lines{U"ひとつめ", U"", U"ふたつめ", U""}));
      }
    }
    EXPECT_TRUE(shown(textw).empty());
  });
  services::showMessage(game(), {U"ひとつめ", U"ふたつめ", U"みっつめ"});
  EXPECT_EQ(pushes, 3);           // two to show pages 2 and 3, one to close
  EXPECT_EQ(effectsPlayed(), 2);  // one per page shown, none at the closing
}

TEST_F(MessageTest, OpeningPlaysItsEffectEvenWhenItWasTheLastOne) {
  sound::playEffect(game().sound, game().soundDir, U"16");
  t.mixer.calls.clear();
  t.windows.thenClick("textw", "push");
  services::showMessage(game(), {U"もういちど"});
  EXPECT_EQ(t.mixer.calls, std::vector<std::string>{"play 2 wave 101 loops 0"});
}

TEST_F(MessageTest, ACallerSetsTheCaptionForTheNextOpeningOnly) {
  game().messageCaption = U"会話";
  t.windows.then("textw", [&](base::Form& textw) {
    EXPECT_EQ(textw.caption, U"会話");
    textw.userClick("push");
  });
  services::showMessage(game(), {U"こんにちは"});
  t.windows.then("textw", [&](base::Form& textw) {
    EXPECT_EQ(textw.caption, U"メッセージ");
    textw.userClick("push");
  });
  services::showMessage(game(), {U"こんにちは"});
}

TEST_F(MessageTest, EitherAnswerShowsItsReplyAndOnlyPushAfterIt) {
  struct Case {
    const char* button;
    int answer;
    Text reply;
  } cases[] = {{"hai", 1, U"ありがとう"}, {"iie", 0, U"ざんねん"}};
  for (const auto& c : cases) {
    effectsPlayed();
    t.windows.then("textw", [&](base::Form& textw) {
      EXPECT_TRUE(textw["hai"].visible);
      EXPECT_TRUE(textw["iie"].visible);
      EXPECT_FALSE(textw["push"].visible);
      textw.userEnter();  // nothing answers for the player
      EXPECT_TRUE(textw.isOpen());
      textw.userClick(c.button);
      EXPECT_EQ(shown(textw), (Lines{U"とまりますか？", U"", c.reply, U""})) << c.button;
      EXPECT_FALSE(textw["hai"].visible);
      EXPECT_FALSE(textw["iie"].visible);
      EXPECT_TRUE(textw["push"].visible);
      EXPECT_EQ(dynamic_cast<services::Textw&>(textw).answer(), std::optional<bool>(c.answer == 1));
      textw.userClick("push");
      EXPECT_FALSE(textw.isOpen());
    });
    bool yes = services::askYesNo(game(), U"とまりますか？", U"ありがとう", U"ざんねん");
    EXPECT_EQ(yes, c.answer == 1) << c.button;
    EXPECT_EQ(effectsPlayed(), 2) << c.button;  // opening and answer
  }
}

// mado shows nine lines of its font; a text that reaches further waits for PUSH, which shows the
// rest on a fresh page before the message goes on.
Text joinedText(const Lines& lines) {
  Text out;
  for (const auto& l : lines) out += l;
  return out;
}

TEST_F(MessageTest, APageHoldsWhatMadoShowsAndTheRestWaitsForPush) {
  const Text piece = U"あいうえおかきくけこさしすせ";
  Text six;
  for (int i = 1; i <= 6; ++i) six += piece;
  std::vector<Lines> views;
  t.windows.then("textw", [&](base::Form& textw) {
    while (textw.isOpen()) {
      views.push_back(shown(textw));
      EXPECT_LE(shown(textw).size(), 9u);
      textw.userClick("push");
    }
  });
  services::showMessage(game(), {six, U"つぎのページ"});
  ASSERT_EQ(views.size(), 3u);  // one PUSH more than the two pages need
  EXPECT_EQ(views[0].size(), 9u);
  EXPECT_EQ(views[0].back(), piece);
  EXPECT_EQ(views[1], (Lines{piece, U""}));
  EXPECT_EQ(views[2], (Lines{piece, U"", U"つぎのページ", U""}));
  EXPECT_EQ(joinedText(views[0]) + joinedText(Lines{views[1][0]}), six);
  EXPECT_EQ(effectsPlayed(), 3);  // the opening, the page of the rest, page 2
}

TEST_F(MessageTest, TheInnsReplyIsReadToItsLastLine) {
  const Text offer = U"こんにちはミルカドラの宿屋です。一泊 50Gですが、お泊まりになりますか？";
  const Text thanks = U"ありがとうございます。失礼ですが、料金先払いでお願いします。";
  Text seen;
  int pushes = 0;
  t.windows.then("textw", [&](base::Form& textw) {
    textw.userClick("hai");
    while (textw.isOpen()) {
      EXPECT_LE(shown(textw).size(), 9u);
      seen += joinedText(shown(textw));
      textw.userClick("push");
      ++pushes;
    }
  });
  bool yes = services::askYesNo(game(), offer, thanks, Text());
  EXPECT_EQ(seen, offer + thanks);
  EXPECT_EQ(pushes, 2);
  EXPECT_TRUE(yes);
}

TEST_F(MessageTest, AQuestionLongerThanMadoOffersItsAnswersOnlyWhenItIsReadWhole) {
  Text question;
  for (int i = 0; i < 6; ++i) question += U"とてもながいしつもんですけど";
  question += U"いいですか？";
  t.windows.then("textw", [&](base::Form& textw) {
    EXPECT_FALSE(textw["hai"].visible);
    EXPECT_FALSE(textw["iie"].visible);
    EXPECT_TRUE(textw["push"].visible);
    textw.userClick("iie");  // not offered yet
    EXPECT_FALSE(dynamic_cast<services::Textw&>(textw).answer().has_value());
    Text seen = joinedText(shown(textw));
    textw.userEnter();
    seen += joinedText(shown(textw));
    EXPECT_EQ(seen, question);
    EXPECT_TRUE(textw["hai"].visible);
    EXPECT_TRUE(textw["iie"].visible);
    EXPECT_FALSE(textw["push"].visible);
    textw.userClick("iie");
    ASSERT_GE(shown(textw).size(), 2u);
    EXPECT_EQ(shown(textw).back(), U"");
    EXPECT_EQ(shown(textw)[shown(textw).size() - 2], U"ざんねん");
    textw.userClick("push");
    EXPECT_FALSE(textw.isOpen());
  });
  EXPECT_FALSE(services::askYesNo(game(), question, Text(), U"ざんねん"));
}

TEST_F(MessageTest, AnEarlierYesDoesNotEndTheClearedGameAtALaterPush) {
  game().gameCleared = 1;
  t.windows.then("textw", [](base::Form& textw) {
    textw.userClick("hai");
    textw.userClick("push");
  });
  ASSERT_TRUE(services::askYesNo(game(), U"算数はすき？", U"それはよかった", U"ざんねん"));
  t.windows.thenClick("textw", "push");
  services::showMessage(game(), {U"いい天気だね"});
  EXPECT_FALSE(t.windows.ended);
}

TEST_F(MessageTest, NothingOfAQuestionComesBackInTheNextOpening) {
  // Everything a player reads in each opening, page by page, up to its closing.
  auto readAll = [&](std::vector<Lines>& views, const char* answer) {
    t.windows.then("textw", [&views, answer, this](base::Form& textw) {
      if (answer) textw.userClick(answer);
      while (textw.isOpen()) {
        views.push_back(shown(textw));
        textw.userClick("push");
      }
    });
  };
  std::vector<Lines> first, message, second;
  readAll(first, "iie");
  services::askYesNo(game(), Lines{U"とまりますか？", U"またきてね"}, U"ありがとう", U"ざんねん");
  readAll(message, nullptr);
  services::showMessage(game(), {U"ひとこと"});
  readAll(second, "iie");
  services::askYesNo(game(), U"もういちど？", U"よし", U"");
  EXPECT_EQ(first.back(), (Lines{U"とまりますか？", U"", U"ざんねん", U"", U"またきてね", U""}));
  EXPECT_EQ(message, (std::vector<Lines>{{U"ひとこと", U""}}));
  EXPECT_EQ(second, (std::vector<Lines>{{U"もういちど？", U"", U"", U""}}));
}

TEST_F(MessageTest, ClickwClosesOnOk) {
  services::Clickw clickw(game());
  t.windows.then("clickw", [&](base::Form& w) {
    EXPECT_EQ(w.caption, U"確認");
    EXPECT_EQ(w["Label1"].caption, U"結果を確かめたら、OK を押してください。");
    w.userEnter();
  });
  t.windows.runModal(clickw);
  EXPECT_FALSE(clickw.isOpen());
}

}  // namespace
