// The figures of fixed learning logs, as the 成績 window and the teacher's report show them, and
// the report program's command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "report/command_line.h"
#include "report/report.h"
#include "services/log_figures.h"
#include "services/seisekiw.h"

namespace {

using services::LogRow;
using services::LogVerdict;
using V = LogVerdict;

// Learning logs with known contents are built row by row and followed through everything that is
// counted from them. progressOf turns the rows into figures, which the window's lines and charts
// then word. The report gathers the same kind of rows into tables per class, and runReport reads
// them back from files written by ReportRun. The expected numbers are worked out by hand from taro
// and hanako, so a change to one row there alters expectations in several tests.
const char* const calc1 = "次の計算をしなさい。 -3+(-5)";
const char* const calc2 = "次の計算をしなさい。 4-9";
const char* const eq3 = "次の方程式を解きなさい。 2x=6";
const char* const eq4 = "次の方程式を解きなさい。 x+1=3";

// Fills in what the tests vary and fixes the rest: difficulty 2 and map 5 for every row. The
// monster's name follows from its number, 1 giving one name and any other number the second.
LogRow row(const char* when, int monster, const char* file, int problem, const char* text,
           const char* typed, V verdict, int attempt, int seconds, const char* remark = "") {
  LogRow r;
  r.when = when;
  r.difficulty = 2;
  r.map = 5;
  r.monster = monster;
  r.monsterName = monster == 1 ? "正負の数" : "一次方程式";
  r.problemFile = file;
  r.problem = problem;
  r.problemText = text;
  r.typed = typed;
  r.verdict = verdict;
  r.remark = remark;
  r.attempt = attempt;
  r.seconds = seconds;
  return r;
}

// Five battles over two days: right first time twice.
std::vector<LogRow> taro() {
  // A battle starts at a row with attempt 1, so the rows group as 1, 2-3, 4-6, 7-8 and 9. The
  // first and the last of these battles are right at the first attempt.
  const char* m1 = "MON12/MON1.DAT";
  const char* m7 = "MON12/MON7.DAT";
  const char* remark = "ひき算とたし算を取りちがえていないか？";
  return {
      row("2026-04-01 10:00:00", 1, m1, 1, calc1, "-8", V::right, 1, 10),
      row("2026-04-01 10:01:00", 1, m1, 2, calc2, "13", V::listedWrong, 1, 20, remark),
      row("2026-04-01 10:01:30", 1, m1, 2, calc2, "-5", V::right, 2, 8),
      row("2026-04-01 10:03:00", 7, m7, 3, eq3, "", V::timeUp, 1, 60),
      row("2026-04-01 10:04:00", 7, m7, 3, eq3, "x=2", V::unknown, 2, 30),
      row("2026-04-01 10:05:00", 7, m7, 3, eq3, "x=3", V::right, 3, 12),
      row("2026-04-02 09:00:00", 1, m1, 2, calc2, "13", V::listedWrong, 1, 6, remark),
      row("2026-04-02 09:00:10", 1, m1, 2, calc2, "-5", V::right, 2, 4),
      row("2026-04-02 09:02:00", 7, m7, 4, eq4, "x=2", V::right, 1, 10),
  };
}

// One battle: the same wrong answer, nothing, then right.
std::vector<LogRow> hanako() {
  // The middle row has neither text nor seconds, so it counts as an answer of the log but not as a
  // typed one.
  const char* m1 = "MON12/MON1.DAT";
  return {
      row("2026-04-02 11:00:00", 1, m1, 2, calc2, "13", V::listedWrong, 1, 5,
          "ひき算とたし算を取りちがえていないか？"),
      row("2026-04-02 11:00:20", 1, m1, 2, calc2, "", V::noAnswer, 2, 0),
      row("2026-04-02 11:00:40", 1, m1, 2, calc2, "-5", V::right, 3, 5),
  };
}

TEST(LogFiguresTest, AFixedLogGivesItsFigures) {
  const services::Progress p = services::progressOf(taro());
  EXPECT_EQ(p.answers, 9);
  EXPECT_EQ(p.battles, 5);
  EXPECT_EQ(p.rightFirst, 2);
  EXPECT_EQ(p.percent(), 40);
  // Eight typed answers (the time-up is none) in 100 seconds.
  EXPECT_EQ(p.typed, 8);
  EXPECT_EQ(p.secondsPerAnswer(), 13);

  struct Rate {
    std::string name;
    int battles, rightFirst, percent;
  };
  auto rates = [](const std::vector<services::FirstTimeRate>& list) {
    std::vector<Rate> out;
    for (const auto& r : list) out.push_back({r.name, r.battles, r.rightFirst, r.percent()});
    return out;
  };
  auto same = [](const std::vector<Rate>& a, const std::vector<Rate>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].name != b[i].name || a[i].battles != b[i].battles ||
          a[i].rightFirst != b[i].rightFirst || a[i].percent != b[i].percent)
        return false;
    return true;
  };
  EXPECT_TRUE(same(rates(p.perMonster), {{"1 正負の数", 3, 1, 33}, {"7 一次方程式", 2, 1, 50}}));
  // Topics are the monsters' (their files' first comment lines), in the order of the monsters.
  EXPECT_TRUE(same(rates(p.perTopic), {{"正負の数", 3, 1, 33}, {"一次方程式", 2, 1, 50}}));

  ASSERT_EQ(p.lastBattles.size(), 5u);
  EXPECT_EQ(p.lastBattles[0].problemText, eq4);
  EXPECT_EQ(p.lastBattles[2].answers.size(), 3u);
  EXPECT_EQ(p.lastBattles[2].answers[0].verdict, V::timeUp);

  ASSERT_EQ(p.mistakes.size(), 2u);
  EXPECT_EQ(p.mistakes[0].typed, "13");
  EXPECT_EQ(p.mistakes[0].times, 2);
  EXPECT_EQ(p.mistakes[0].remark, "ひき算とたし算を取りちがえていないか？");
  EXPECT_EQ(p.mistakes[1].typed, "x=2");
  EXPECT_EQ(p.mistakes[1].times, 1);

  // A time-up is a wrong answer to its problem; both problems were wrong twice.
  ASSERT_EQ(p.wrongProblems.size(), 2u);
  EXPECT_EQ(p.wrongProblems[0].problem, 2);
  EXPECT_EQ(p.wrongProblems[0].answers, 4);
  EXPECT_EQ(p.wrongProblems[1].problem, 3);
  EXPECT_EQ(p.wrongProblems[1].wrong, 2);

  ASSERT_EQ(p.days.size(), 2u);
  EXPECT_EQ(p.days[0].date, "2026-04-01");
  EXPECT_EQ(p.days[0].answers, 6);
  EXPECT_EQ(p.days[0].right, 3);
  EXPECT_EQ(p.days[0].secondsPerAnswer(), 16);
  EXPECT_EQ(p.days[1].right, 2);
  EXPECT_EQ(p.days[1].secondsPerAnswer(), 7);

  // The window's charts carry the same figures, one point a day.
  const base::Chart right = services::rightPerDayChart(p);
  EXPECT_EQ(right.labels, (std::vector<base::Text>{U"4/1", U"4/2"}));
  EXPECT_EQ(right.values, (std::vector<double>{3, 2}));
  EXPECT_EQ(services::secondsPerAnswerChart(p).values, (std::vector<double>{16, 7}));
  EXPECT_EQ(
      services::mistakeLines(p.mistakes),
      (std::vector<base::Text>{U"4-9 に「13」 2回", U"　→ ひき算とたし算を取りちがえていないか？",
                               U"2x=6 に「x=2」 1回"}));
  EXPECT_EQ(services::battleLines(p.lastBattles)[2], U"4/1 10:03 2x=6　⏰ ×x=2 ○x=3 ");
}

TEST(LogFiguresTest, AnEmptyLogGivesNoFiguresAndSaysSo) {
  // With no battles and no typed answers both divisors are zero, and the figures must come out as
  // 0 instead of failing on the division.
  const services::Progress p = services::progressOf({});
  EXPECT_EQ(p.battles, 0);
  EXPECT_EQ(p.percent(), 0);
  EXPECT_EQ(p.secondsPerAnswer(), 0);
  EXPECT_EQ(services::rateLines(p.perMonster), std::vector<base::Text>{U"（まだありません）"});
  services::Seisekiw w(U"たろう", p);
  EXPECT_EQ(w["Label2"].caption, U"まだ戦いの記録がありません。モンスターと戦うと、ここに出ます。");
}

TEST(LogFiguresTest, TopicsComeFromTheProblemsWording) {
  // Several wordings contain the word for equation, so the narrower terms must win over it:
  // simultaneous and quadratic equations have topics of their own. A text that matches nothing
  // falls into the last topic.
  const std::pair<const char*, const char*> cases[] = {
      {"次の連立方程式を解きなさい。", "連立方程式"},
      {"次の二次方程式を解きなさい。", "二次方程式"},
      {"次の一次不等式を解きなさい。", "不等式"},
      {"次の方程式を解きなさい。", "方程式"},
      {"yについて解きなさい。", "式の変形"},
      {"次の式を因数分解しなさい。", "因数分解"},
      {"次の式を展開しなさい。", "式の展開"},
      {"分母を有理化しなさい。", "平方根"},
      {"一次関数の問題だ。", "関数"},
      {"次の計算をしなさい。", "計算"},
      {"solve it", "その他"},
  };
  for (const auto& [text, topic] : cases) EXPECT_EQ(services::topicOf(text), topic) << text;
}

TEST(ReportTest, TheReportOfFixedLogsHasTheRightCounts) {
  const std::vector<report::Pupil> pupils{{"たろう", taro()}, {"はなこ", hanako()}};
  const report::Table overview = report::classOverview(pupils);
  EXPECT_EQ(overview.rows, (std::vector<std::vector<std::string>>{
                               {"たろう", "9", "5", "2", "40", "13", "", "", "1"},
                               {"はなこ", "3", "1", "0", "0", "5", "", "", "1"},
                               {"クラス全体", "12", "6", "2", "33", "11", "", "", "2"},
                           }));

  std::vector<LogRow> all = taro();
  for (const auto& r : hanako()) all.push_back(r);
  const auto tables = report::tablesOf(all);
  ASSERT_EQ(tables.size(), 5u);
  // Per topic, the trend once there are four battles: the later half's share less the earlier's.
  EXPECT_EQ(tables[0].rows, (std::vector<std::vector<std::string>>{
                                {"正負の数", "4", "1", "25", "↓ −50"},
                                {"一次方程式", "2", "1", "50", ""},
                            }));
  // No answer is not a wrong answer; a time-up is. A problem is named by its monster's topic.
  // With the wrong answers typed most often to it.
  EXPECT_EQ(tables[1].rows[0],
            (std::vector<std::string>{"中級 1 正負の数 問題2", calc2, "7", "3", "13（3回）"}));
  EXPECT_EQ(tables[1].rows[1],
            (std::vector<std::string>{"中級 7 一次方程式 問題3", eq3, "3", "2", "x=2（1回）"}));
  EXPECT_EQ(tables[2].rows[0],
            (std::vector<std::string>{"中級 1 正負の数 問題2", calc2, "13", "予想された誤答", "3",
                                      "ひき算とたし算を取りちがえていないか？"}));
  EXPECT_EQ(tables[3].rows[0], (std::vector<std::string>{"10", "110", "11"}));
  // Typed answers read as the battle drew them.
  const auto squared = report::tablesOf(
      {row("2026-04-05 10:00:00", 1, "MON12/MON3.DAT", 1, "(-3)²", "-32j", V::unknown, 1, 9)});
  EXPECT_EQ(squared[2].rows[0][2], "-3²");
  EXPECT_EQ(tables[4].rows, (std::vector<std::vector<std::string>>{
                                {"2026-04-01", "6", "3", "16"},
                                {"2026-04-02", "6", "3", "6"},
                            }));
}

// Gives a test its own directory and runs the report program inside the process, with its two
// output streams caught in strings. The directory and everything written there go when the object
// does.
struct ReportRun {
  ReportRun() {
    // The process number and the test's name keep tests apart that run at the same time.
    dir = std::filesystem::temp_directory_path() /
          ("mirukadora-report-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  ~ReportRun() { std::filesystem::remove_all(dir); }
  std::string write(const std::string& name, const std::vector<LogRow>& rows,
                    const std::string& extra = "") {
    // Binary mode keeps the line ends exactly as written. The stream closes on return, so the log
    // is complete on disk when the caller gets its path.
    std::ofstream out(dir / name, std::ios::binary);
    out << services::logHeader << "\r\n";
    for (const auto& r : rows) out << services::logLine(r) << "\r\n";
    // Goes in as it is, without a line end of its own, so a test can append a malformed line.
    out << extra;
    return (dir / name).string();
  }
  int run(const std::vector<std::string>& args) {
    // Both streams are emptied first, so after a run they hold the words of that run alone.
    out.str("");
    err.str("");
    return report::runReport(args, out, err);
  }
  std::string read(const std::string& name) {
    // Binary again, because the CSV test looks for the two-character line ends.
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::filesystem::path dir;
  std::ostringstream out, err;
};

TEST(ReportTest, TheProgramWritesOneSelfContainedPageOfSeveralLogs) {
  ReportRun r;
  const std::string taroLog = r.write("たろう.CSV", taro());
  const std::string hanakoLog = r.write("はなこ.CSV", hanako(), "\"2026-04-03\",broken\r\n");
  const std::string page = (r.dir / "report.html").string();
  ASSERT_EQ(r.run({taroLog, hanakoLog, "-o", page}), report::done) << r.err.str();
  EXPECT_NE(r.err.str().find("はなこ.CSV:5: expected 19 fields (an older log 16), found 2"),
            std::string::npos)
      << r.err.str();
  const std::string html = r.read("report.html");
  for (const char* part : {"<!DOCTYPE html>", "<h2>たろう</h2>", "<h2>はなこ</h2>", "<svg",
                           "クラス全体", "<td>40%</td>", "ひき算とたし算を取りちがえていないか？"})
    EXPECT_NE(html.find(part), std::string::npos) << part;
  // Nothing is fetched: no scripts, no links, no pictures from elsewhere.
  for (const char* part : {"<script", "src=", "href=", "<link", "@import"})
    EXPECT_EQ(html.find(part), std::string::npos) << part;

  // For a spreadsheet, a folder of CSV files, one table each, UTF-8 with a byte order mark.
  ASSERT_EQ(r.run({"--csv", "-o", (r.dir / "tables").string(), taroLog, hanakoLog}), report::done)
      << r.err.str();
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(r.dir / "tables"))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"1_クラスの一覧.csv", "2_分野ごとの正答率.csv",
                                             "3_よくまちがえる問題.csv", "4_よく入力された誤答.csv",
                                             "5_解答時間.csv", "6_日ごとの進み具合.csv"}));
  EXPECT_EQ(
      r.read("tables/1_クラスの一覧.csv"),
      "\xEF\xBB\xBF生徒,解答,戦闘,はじめで正解,正答率（%）,1解答あたりの秒,かな,生徒ID,冒険\r\n"
      "たろう,9,5,2,40,13,,,1\r\nはなこ,3,1,0,0,5,,,1\r\nクラス全体,12,6,2,33,11,,,2\r\n");
  const std::string days = r.read("tables/6_日ごとの進み具合.csv");
  for (const char* line :
       {"生徒,日付,解答,正解,1解答あたりの秒\r\n", "クラス全体,2026-04-01,6,3,16\r\n",
        "たろう,2026-04-02,3,2,7\r\n", "はなこ,2026-04-02,3,1,5\r\n"})
    EXPECT_NE(days.find(line), std::string::npos) << line << days;
  // A file where the folder should go is refused, and nothing is written.
  EXPECT_EQ(r.run({"--csv", "-o", page, taroLog}), report::fileFailed);
  EXPECT_NE(r.err.str().find("is a file"), std::string::npos) << r.err.str();
}

TEST(ReportTest, TheCommandLineTellsItsMistakesByExitStatus) {
  ReportRun r;
  const std::string log = r.write("LOG1.CSV", taro());
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  } cases[] = {
      {{"--help"}, report::done, "Usage: mirukadora-report"},
      {{}, report::badUsage, "no learning log given"},
      {{log}, report::badUsage, "no report file given (-o FILE), nor statements"},
      {{"--colour", log, "-o", "x.html"}, report::badUsage, "--colour"},
      {{log, "-o"}, report::badUsage, "--output"},
      {{(r.dir / "LOG9.CSV").string(), "-o", "x.html"}, report::fileFailed, "cannot be read"},
      {{log, "-o", (r.dir / "no" / "such" / "x.html").string()},
       report::fileFailed,
       "cannot be written"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(r.run(c.args), c.status) << c.says;
    EXPECT_NE((r.out.str() + r.err.str()).find(c.says), std::string::npos)
        << c.says << ": " << r.err.str();
  }
}

}  // namespace
