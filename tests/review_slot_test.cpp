// A slot keeps its review: the mode in PLAY<k>.DAT and the boxes in REVIEW<k>.DAT, read when the
// slot is continued and written when it is saved; a broken review file is that slot's error alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "base/data_error.h"
#include "program/review_setting.h"
#include "services/class_setting.h"
#include "services/play_settings.h"
#include "services/review_file.h"
#include "services/save_files.h"
#include "support/test_game.h"
#include "world/rpgw.h"

namespace {

using testing_support::TestGame;

const char* const storedHero =
    "\"ゆうき\",5,40,300,77,1,1\n\"3\",4,5,\"102\"\n0,0,0,0,0,0,0,0\n0,0,0,0,0,0,0,0\n0,0,0";
const char* const keptReview = "\"MON12/MON1.DAT\",12,4,1,11,7,3,9\r\n\"MON12/MON5.DAT\",2\r\n";

std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Picks slot k on the title screen and confirms it.
void continueSlot(TestGame& t, int k) {
  t.rpgw().userPickRow("List1", k - 1);
  t.windows.thenClick("okw", "Command1");
  t.rpgw().userClick("ok");
}

TEST(ReviewSlotTest, AContinuedSlotKeepsItsReviewAcrossSaveAndContinue) {
  TestGame t;
  t.install.writeData("DATA1/SAVE3.DAT", storedHero);
  t.install.writeBytes("DATA1/PLAY3.DAT", "difficulty=2\r\nproblems=5\r\nreview=on\r\n");
  t.install.writeBytes("DATA1/REVIEW3.DAT", keptReview);
  t.startUp();
  continueSlot(t, 3);
  ASSERT_TRUE(t.rpgw()["mapw"].visible);
  const auto& review = t.game.review;
  EXPECT_TRUE(review.on);
  EXPECT_EQ(review.meetings.at("MON12/MON1.DAT"), 12);
  EXPECT_EQ(review.meetings.at("MON12/MON5.DAT"), 2);
  EXPECT_EQ(review.boxes.at({"MON12/MON1.DAT", 4}).box, 1);
  EXPECT_EQ(review.boxes.at({"MON12/MON1.DAT", 7}).askedAtMeeting, 9);

  t.game.review.boxes[{"MON12/MON5.DAT", 10}] = {2, 2};
  services::saveGame(t.game, U"3");
  const std::string saved = bytesOf(t.install.dir() / "DATA1" / "REVIEW3.DAT");
  EXPECT_EQ(saved, "\"MON12/MON1.DAT\",12,4,1,11,7,3,9\r\n\"MON12/MON5.DAT\",2,10,2,2\r\n");
  // The slot, saved before slots kept their adventure, got one when it went on.
  EXPECT_EQ(bytesOf(t.install.dir() / "DATA1" / "PLAY3.DAT"),
            "difficulty = 2\r\nproblems = 5\r\nreview = on\r\nadventure = " + t.game.adventureId +
                "\r\n");

  // The next run, without --review, goes on with the slot's review as it was saved.
  TestGame next;
  for (const char* name : {"SAVE3.DAT", "TAKARA3.DAT", "PLAY3.DAT", "REVIEW3.DAT"})
    next.install.writeBytes(std::string("DATA1/") + name,
                            bytesOf(t.install.dir() / "DATA1" / name));
  next.startUp();
  continueSlot(next, 3);
  EXPECT_TRUE(next.game.review.on);
  EXPECT_EQ(next.game.review.boxes.at({"MON12/MON5.DAT", 10}).box, 2);
}

// The run's wish for review begins new adventures only; a slot goes on in the mode it was begun.
TEST(ReviewSlotTest, TheRunsSettingBeginsNewAdventuresAndTheSlotKeepsItsOwn) {
  struct Case {
    const char* kept;  // PLAY3.DAT; nothing for an empty slot
    bool asked;
    bool playsWithReview;
  } cases[] = {
      {nullptr, true, true},
      {nullptr, false, false},
      {"difficulty=2\r\nproblems=5\r\nreview=off\r\n", true, false},
      {"difficulty=2\r\nproblems=5\r\nreview=on\r\n", false, true},
      // A slot kept before the table plays without review unless the run asks for it.
      {"2,5\r\n", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kept ? c.kept : "an empty slot") + (c.asked ? ", asked" : ""));
    TestGame t;
    if (c.kept) {
      t.install.writeData("DATA1/SAVE3.DAT", storedHero);
      t.install.writeBytes("DATA1/PLAY3.DAT", c.kept);
    }
    t.game.reviewAsked = c.asked;
    t.startUp();
    if (!c.kept) t.rpgw()["Text1"].text = U"たろう";
    continueSlot(t, 3);
    ASSERT_TRUE(t.rpgw()["mapw"].visible);
    EXPECT_EQ(t.game.review.on, c.playsWithReview);
    const auto kept = services::parsePlaySettings(bytesOf(t.install.dir() / "DATA1" / "PLAY3.DAT"));
    ASSERT_TRUE(kept.settings);
    EXPECT_EQ(kept.settings->review, c.playsWithReview);
    // A new adventure's review begins empty, and its save leaves a review file only with review.
    services::saveGame(t.game, U"3");
    EXPECT_EQ(std::filesystem::exists(t.install.dir() / "DATA1" / "REVIEW3.DAT"),
              c.playsWithReview);
  }
}

// The teacher's class.ini turns review on for every run's new adventures, as --review does for one.
TEST(ReviewSlotTest, TheClassSettingsReviewBeginsNewAdventuresWithReview) {
  struct Case {
    const char* classIni;  // nothing when the run has no class setting
    bool commandLine;
    bool playsWithReview;
  } cases[] = {
      {nullptr, false, false},
      {nullptr, true, true},
      {"class = 2-3\nreview = on\n", false, true},
      {"class = 2-3\nreview = off\n", false, false},
      {"class = 2-3\nreview = off\n", true, true},
  };
  struct Forget {
    ~Forget() { services::setClassSetting(std::nullopt); }
  } forget;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.classIni ? c.classIni : "no class.ini") +
                 (c.commandLine ? ", --review" : ""));
    std::optional<services::ClassSetting> setting;
    if (c.classIni) {
      const auto read = services::parseClassSetting(c.classIni, "class.ini");
      ASSERT_TRUE(read.setting) << read.error;
      setting = read.setting;
    }
    services::setClassSetting(setting);
    TestGame t;
    t.game.reviewAsked = program::reviewForNewAdventures(c.commandLine);
    t.startUp();
    t.rpgw()["Text1"].text = U"たろう";
    continueSlot(t, 3);
    ASSERT_TRUE(t.rpgw()["mapw"].visible);
    EXPECT_EQ(t.game.review.on, c.playsWithReview);
    const auto kept = services::parsePlaySettings(bytesOf(t.install.dir() / "DATA1" / "PLAY3.DAT"));
    ASSERT_TRUE(kept.settings) << kept.problem;
    EXPECT_EQ(kept.settings->review, c.playsWithReview);
  }
}

TEST(ReviewSlotTest, ABrokenReviewFileIsAClearErrorOfItsSlotAlone) {
  struct Case {
    const char* content;
    int line;
    std::string problem;
  } cases[] = {
      {"\"MON12/MON1.DAT\",3,11,1,2\r\n", 1, "problem number"},
      {"\"MON12/MON1.DAT\",3,4,5,2\r\n", 1, "box"},
      {"\"MON12/MON1.DAT\",3\r\n\"MON12/MON1.DAT\",4\r\n", 2, "a second line for MON12/MON1.DAT"},
      {"\"MON12/MON1.DAT\",3,4,1,2,4,2,3\r\n", 1, "problem 4 of MON12/MON1.DAT a second time"},
      // Asked at a meeting that has not been yet.
      {"\"MON12/MON2.DAT\",1\r\n\"MON12/MON1.DAT\",3,4,1,7\r\n", 2, "last asked at"},
      {"\"MON12/MON1.DAT\",3,4,1\r\n", 1, "the end of the line"},
      {"\"\",3\r\n", 1, "the name of a monster file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    TestGame t;
    t.install.writeData("DATA1/SAVE3.DAT", storedHero);
    t.install.writeData("DATA1/SAVE4.DAT", storedHero);
    t.install.writeBytes("DATA1/REVIEW3.DAT", c.content);
    t.startUp();
    const auto problem = services::slotProblem(t.game, 3);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->file().find("REVIEW3.DAT"), std::string::npos) << problem->file();
    EXPECT_EQ(problem->line(), c.line);
    EXPECT_NE(problem->problem().find(c.problem), std::string::npos) << problem->problem();
    EXPECT_EQ(t.game.slotNames[3], services::unreadableSlot);
    EXPECT_FALSE(services::slotProblem(t.game, 4));
    EXPECT_EQ(t.game.slotNames[4], U"ゆうき");
  }
}

// PLAY<k>.DAT is a table of keys; the two numbers of a slot kept before it still read.
TEST(PlaySettingsFileTest, TheTableOfKeysReadsBackAndNamesTheLineOfAFault) {
  struct Case {
    const char* bytes;
    int line;  // 0 when it reads
    int difficulty, count;
    bool review;
  } cases[] = {
      {"difficulty=3\r\nproblems=1\r\nreview=on\r\n", 0, 3, 1, true},
      {"2,5\r\n", 0, 2, 5, false},
      // A key the game does not know is left alone; a file written with bare line ends reads too.
      {"colour=7f3a\ndifficulty=2\nproblems=9\n", 0, 2, 9, false},
      {"difficulty=4\r\nproblems=5\r\n", 1, 0, 0, false},
      {"difficulty=2\r\nproblems=5\r\nreview=yes\r\n", 3, 0, 0, false},
      {"difficulty=2\r\n\r\nproblems\r\n", 3, 0, 0, false},
      {"difficulty=2\r\n", 1, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const auto parsed = services::parsePlaySettings(c.bytes);
    if (c.line != 0) {
      EXPECT_FALSE(parsed.settings);
      EXPECT_EQ(parsed.line, c.line) << parsed.problem;
      EXPECT_FALSE(parsed.problem.empty());
      continue;
    }
    ASSERT_TRUE(parsed.settings) << parsed.problem;
    EXPECT_EQ(parsed.settings->difficulty, c.difficulty);
    EXPECT_EQ(parsed.settings->problemCount, c.count);
    EXPECT_EQ(parsed.settings->review, c.review);
    const auto again = services::parsePlaySettings(services::playSettingsText(*parsed.settings));
    ASSERT_TRUE(again.settings);
    EXPECT_EQ(again.settings->review, c.review);
    EXPECT_EQ(again.settings->problemCount, c.count);
  }
}

}  // namespace
