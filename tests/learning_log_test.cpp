// The learning log as battles write it: a row for every answer, flushed before the battle goes
// on; a log that cannot be written costs a warning only; a broken line is read with a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/battle.h"
#include "battle/judge.h"
#include "field_fixture.h"
#include "services/learning_log.h"

namespace {

using base::Form;
using base::Text;
using services::LogRow;
using services::LogVerdict;

// The problems of the fixture monster: "2x=6" under a text, 12 seconds, 7 points for an unknown
// answer, x=12 a listed wrong answer costing 4.
std::string monsterFile() {
  std::string file = "# monster 1: ためしの方程式\n";
  for (int k = 1; k <= 10; ++k) {
    file += "# problem " + std::to_string(k) +
            "\nm\ntsolve it\np\ng2x=6\na\n12,7,5,12\nx=3,-1,right you are\nx=12,4,don't "
            "multiply\nend\n";
  }
  return file;
}

class LogBattleTest : public ::testing::Test {
 protected:
  LogBattleTest() {
    f.t.install.writeData("MON12/MON1.DAT", monsterFile());
    f.enter(field_fixture::Map(), 5, 10, 6);
    game().heroName = U"たろう";
    game().heroHp = 40;
    game().selectedSlot = 3;
    game().monsterProblemSet[1] = 0;
    game().map.mapMonsters[1] = 1;
  }
  world::Game& game() { return f.game(); }
  testing_support::ScriptedWindows& windows() { return f.t.windows; }
  std::filesystem::path logPath() const { return f.t.install.dir() / "DATA1" / "LOG3.CSV"; }

  void meetMonster() {
    f.t.random.values = {0.0, 0.8};
    battle::startBattle(game());
  }
  // Types the code (nothing for no answer) after the given seconds.
  void answer(const Text& code, double seconds) {
    windows().then("pracw", [this, code, seconds](Form& w) {
      f.t.clock.now += seconds;
      w.userClick("Command1");
      if (!code.empty()) w.userType("enter", code);
      w.userClick("enter");
    });
  }
  void okNotice() { windows().thenClick("clickw", "Command1"); }

  field_fixture::FieldGame f;
};

TEST_F(LogBattleTest, EveryAnswerOfABattleIsARowAsItHappened) {
  answer(U"x=12", 4);
  // The row is in the file while the battle still waits on its notice.
  windows().then("clickw", [this](Form& c) {
    const auto log = services::readLog(logPath());
    EXPECT_EQ(log.rows.size(), 1u);
    EXPECT_TRUE(log.warnings.empty());
    c.userClick("Command1");
  });
  answer(U"x=5", 7);
  okNotice();
  answer(U"x=k2k6k", 11);  // the right value as a fraction not reduced
  okNotice();
  answer(U"", 2);
  okNotice();
  windows().then("pracw", [this](Form&) {
    f.t.clock.now += 12;
    windows().advance(15000);
  });
  okNotice();
  answer(U"x=3", 9);
  okNotice();
  meetMonster();

  // A second battle: a failed flight, then the right answer.
  game().heroLevel = 1;
  game().heroHp = 20;
  f.t.random.values = {0.0, 0.8};
  windows().then("pracw", [this](Form& w) {
    f.t.random.values = {0.99};
    f.t.clock.now += 3;
    w.userClick("Command3");
  });
  okNotice();
  answer(U"x=3", 5);
  okNotice();
  battle::startBattle(game());

  const std::string unfinished = base::toUtf8(battle::unfinishedRemark);
  struct Expected {
    LogVerdict verdict;
    const char* typed;
    int entry;
    const char* remark;
    int attempt, seconds, hpBefore, hpAfter, problem;
  } expected[] = {
      {LogVerdict::listedWrong, "x=12", 2, "don't multiply", 1, 4, 40, 36, 1},
      {LogVerdict::unknown, "x=5", 0, "", 2, 7, 36, 29, 1},
      {LogVerdict::unfinished, "x=k2k6k", 1, unfinished.c_str(), 3, 11, 29, 22, 1},
      {LogVerdict::noAnswer, "", 0, "", 4, 2, 22, 22, 1},
      {LogVerdict::timeUp, "", 0, "", 5, 12, 22, 15, 1},
      {LogVerdict::right, "x=3", 1, "right you are", 6, 9, 15, 15, 1},
      {LogVerdict::failedFlight, "", 0, "", 1, 3, 20, 13, 2},
      {LogVerdict::right, "x=3", 1, "right you are", 2, 5, 13, 13, 2},
  };
  const auto log = services::readLog(logPath());
  EXPECT_TRUE(log.warnings.empty());
  ASSERT_EQ(log.rows.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const LogRow& r = log.rows[i];
    const Expected& e = expected[i];
    SCOPED_TRACE("row " + std::to_string(i + 1));
    EXPECT_EQ(r.verdict, e.verdict);
    EXPECT_EQ(r.typed, e.typed);
    EXPECT_EQ(r.entry, e.entry);
    EXPECT_EQ(r.remark, e.remark);
    EXPECT_EQ(r.attempt, e.attempt);
    EXPECT_EQ(r.seconds, e.seconds);
    EXPECT_EQ(r.hpBefore, e.hpBefore);
    EXPECT_EQ(r.hpAfter, e.hpAfter);
    EXPECT_EQ(r.problem, e.problem);
    EXPECT_EQ(r.difficulty, 2);
    EXPECT_EQ(r.map, 5);
    EXPECT_EQ(r.monster, 1);
    EXPECT_EQ(r.monsterName, "ためしの方程式");
    EXPECT_EQ(r.problemFile, "MON12/MON1.DAT");
    EXPECT_EQ(r.problemText, "solve it 2x=6");
    EXPECT_EQ(r.when.substr(0, 11), "2026-04-01 ");
  }
  // The file is UTF-8 text, marked so for a spreadsheet, with its header line first.
  std::ifstream in(logPath());
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "\xEF\xBB\xBF" + std::string(services::logHeader) + "\r");
}

TEST_F(LogBattleTest, ALogThatCannotBeWrittenCostsAWarningAndNothingElse) {
  // A folder where the log should be: it cannot be opened as a file.
  std::filesystem::create_directories(logPath());
  answer(U"x=3", 3);
  okNotice();
  ::testing::internal::CaptureStderr();
  meetMonster();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("LOG3.CSV"), std::string::npos) << said;
  EXPECT_NE(said.find("warning"), std::string::npos) << said;
  // The battle went on to its end as always.
  EXPECT_EQ(game().heroExp, 5);
  EXPECT_TRUE(windows().modalStack.empty());
}

TEST(LogFileTest, ABrokenLineIsLeftOutWithAWarningNamingIt) {
  LogRow row;
  row.when = "2026-04-01 10:00:00";
  row.difficulty = 3;
  row.map = 101;
  row.monster = 4;
  row.monsterName = "式の展開";
  row.problemFile = "MON13/MON4.DAT";
  row.problem = 7;
  // Commas and double quotes in an answer and a remark, as answer codes and remarks may hold.
  row.problemText = "次の式を展開しなさい。 (x+1)(x-1)";
  row.typed = "x\"2,-1";
  row.verdict = LogVerdict::listedWrong;
  row.entry = 2;
  row.remark = "符号に注意, \"よく見よう\"";
  row.attempt = 2;
  row.seconds = 31;
  row.hpBefore = 12;
  row.hpAfter = 9;
  const std::string good = services::logLine(row);
  const std::string text = std::string(services::logHeader) + "\r\n" + good + "\r\n" +
                           "\"2026-04-01 10:01:00\",\"中級\",5\r\n" + good + "\r\n" +
                           "\"yesterday\"" + good.substr(good.find(',')) + "\r\n" + good + "x\r\n";
  const auto log = services::parseLog(text, "LOG1.CSV");
  ASSERT_EQ(log.rows.size(), 2u);
  EXPECT_EQ(log.warnings, (std::vector<std::string>{
                              "LOG1.CSV:3: expected 19 fields (an older log 16), found 3",
                              "LOG1.CSV:5: expected a date and time (2026-04-01 10:05:09), found "
                              "\"yesterday\"",
                              "LOG1.CSV:6: expected an adventure ID (a UUID), found \"x\"",
                          }));
  const LogRow& back = log.rows[1];
  EXPECT_EQ(back.typed, row.typed);
  EXPECT_EQ(back.remark, row.remark);
  EXPECT_EQ(back.problemText, row.problemText);
  EXPECT_EQ(back.verdict, row.verdict);
  EXPECT_EQ(back.difficulty, 3);
  EXPECT_EQ(back.hpAfter, 9);

  const auto missing = services::readLog("/nonexistent/LOG9.CSV");
  EXPECT_TRUE(missing.rows.empty());
  ASSERT_EQ(missing.warnings.size(), 1u);
  EXPECT_NE(missing.warnings[0].find("LOG9.CSV"), std::string::npos);
}

}  // namespace
