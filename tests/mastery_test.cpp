// The mastery of a topic from the first answers of its battles, the topics of a level from the
// headings of its monster files, and the lines the 成績 window shows of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/mastery.h"
#include "support/install.h"

namespace {

using services::LogRow;
using services::LogVerdict;
using services::MasteryState;

// A battle against monster 5's problem 1: 'o' won with the first answer, 'x' answered wrong and
// then right, 't' ran out of time first.
std::vector<LogRow> battles(const std::string& marks) {
  std::vector<LogRow> rows;
  for (char m : marks) {
    LogRow r;
    r.problemFile = "MON11/MON5.DAT";
    r.monster = 5;
    r.problem = 1;
    r.attempt = 1;
    r.verdict = m == 'o' ? LogVerdict::right : m == 't' ? LogVerdict::timeUp : LogVerdict::unknown;
    rows.push_back(r);
    if (m == 'o') continue;
    r.attempt = 2;
    r.verdict = LogVerdict::right;
    rows.push_back(r);
  }
  return rows;
}

TEST(MasteryTest, ATopicIsMasteredByFourRightFirstAnswersOfItsLastFiveBattles) {
  struct Case {
    std::string marks;
    MasteryState state;
    int recentRight;
  } cases[] = {
      {"", MasteryState::notMet, 0},
      {"oooo", MasteryState::practising, 4},  // too few battles to tell
      {"ooxoo", MasteryState::mastered, 4},
      {"oootx", MasteryState::practising, 3},
      {"xxxxxooooo", MasteryState::mastered, 5},   // old mistakes are behind the pupil
      {"oooooooxx", MasteryState::practising, 3},  // a topic forgotten is practised again
  };
  const std::vector<services::Topic> topics{{5, "MON11/MON5.DAT", U"一次方程式"},
                                            {6, "MON11/MON6.DAT", U"比例"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marks);
    const auto mastery = services::masteryOf(topics, battles(c.marks));
    ASSERT_EQ(mastery.size(), 2u);
    EXPECT_EQ(mastery[0].state, c.state);
    EXPECT_EQ(mastery[0].recentRight, c.recentRight);
    EXPECT_EQ(mastery[1].state, MasteryState::notMet);  // another file's battles are not its own
  }
}

TEST(MasteryTest, TheLevelsTopicsAreTheHeadingsOfItsMonsterFiles) {
  testing_support::TempInstall install;
  const auto topics = services::levelTopics(install.dir() / "MON11" / "");
  ASSERT_EQ(topics.size(), 34u);
  EXPECT_EQ(topics[0].problemFile, "MON11/MON1.DAT");
  EXPECT_EQ(topics[0].name, U"正負の数のたし算とひき算");
  EXPECT_EQ(topics[4].name, U"一次方程式");
  EXPECT_EQ(topics[33].monster, 34);
}

TEST(MasteryTest, ATopicNotMasteredNamesWhereToPractiseIt) {
  const std::vector<services::Topic> topics{{5, "MON11/MON5.DAT", U"一次方程式"},
                                            {6, "MON11/MON6.DAT", U"比例"},
                                            {7, "MON11/MON7.DAT", U"反比例"}};
  auto rows = battles("ooxo");
  for (LogRow r : battles("ooooo")) {
    r.problemFile = "MON11/MON6.DAT";
    rows.push_back(r);
  }
  const services::PracticePlaces places{{5, U"森の小道"}, {6, U"はじまりの草原"}};
  EXPECT_EQ(services::masteryLines(services::masteryOf(topics, rows), places),
            (std::vector<base::Text>{
                U"一次方程式　れんしゅう中（さいごの4回で3回正解）",
                U"　→ 一次方程式を練習するなら、森の小道へ行こう", U"比例　マスター",
                U"反比例　まだ",  // its monsters walk nowhere: no place to name
            }));
}

}  // namespace
