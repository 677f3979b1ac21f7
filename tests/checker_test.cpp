// The teacher's checker: each small broken file shows its one fault at its line, the good file
// passes, and the shipped folders are read and reported in the checker's format.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "base/files.h"
#include "base/records.h"
#include "checker/answer_check.h"
#include "checker/file_check.h"
#include "checker/finished_form.h"
#include "checker/folder_check.h"
#include "checker/judge_command.h"
#include "checker/keypad_check.h"
#include "checker/model.h"
#include "checker/refused_forms.h"
#include "checker/report.h"
#include "checker/task.h"

namespace {

namespace fs = std::filesystem;
using checker::Kind;

// The path starts from the source folder given at compile time, so the tests do not depend on the
// working directory.
const fs::path fixtures = fs::path(MIRUKADORA_SOURCE_DIR) / "tests" / "checker_fixtures";

// The file name is the same for every fixture, so the folder name alone tells them apart.
fs::path fixture(const std::string& name) {
  return fixtures / name / "MON1.DAT";
}

// The 1-based line of a file that reads exactly so.
int lineOf(const fs::path& file, const std::string& text) {
  // The reader takes the folder and the file name separately. Its text is turned into UTF-8 before
  // comparing, because the lines sought are narrow strings. When the end is reached without a
  // match the result is 0, which cannot be a real line since counting starts at 1.
  auto in = base::RecordReader::open(file.parent_path(), file.filename().string());
  for (int line = 1; !in.atEnd(); ++line)
    if (base::toUtf8(in.readLine()) == text) return line;
  return 0;
}

// This text is attached to failed expectations, so a failure shows what the checker did report. A
// report without findings gives an empty string.
std::string allFindings(const checker::FileReport& report) {
  std::string out;
  for (const auto& f : report.all()) out += checker::findingLine(report.file, f) + "\n";
  return out;
}

struct Fault {
  const char* folder;
  const char* line;  // the broken line, as the fixture has it (0 for the file's last line)
  const char* says;  // part of the English finding
};

TEST(CheckerFindsEachFault, AtItsLine) {
  const Fault faults[] = {
      {"malformed", "x2j+5x+,-1,正解だ。", "is not well formed at column 8"},
      {"untypeable", "r2rr3rr5rr6rr7rr3r,5,12=4×3だ。", "cannot be typed on the keypad (key 16"},
      {"too_wide", "6x+0x+0x+0x+0x+0x+0x+0x+0x+0x,5,たし算だぞ。", "wider than the answer box"},
      {"wrong_right_answer", "x2j+5x+5,-1,正解だ。", "is not equal to the problem"},
      {"incomplete_solutions", "x=3,-1,正解だ。", "is not the complete solution set"},
      {"unfactored", "2(x2j-4),-1,正解だ。", "the factorisation is not complete"},
      {"wrong_answer_right", "x=3q2,5,解はもう1つあるぞ。",
       "the wrong answer \"x=3q2\" is the same form as the right answer \"x=2q3\""},
      {"unfinished_untold", "2(x2j-4),5,符号を確かめよう。", "its remark does not say so"},
      {"wrong_answer_same_form", "(k2k1k),5,分母をそろえよう。",
       "is the same form as the right answer \"k2k1k\" of line 35, which the judge takes as right"},
      {"value_at_unequal", "5x,-1,正解だ。", "the right answer \"5x\" is not equal to the problem"},
      {"other_solution_wrong", "a=1[x=4,-1,正解だ。", "is not the complete solution set"},
      // A teacher writing alone: a comma not written q, a line cut short, a fraction upside down.
      {"damage_not_a_number", "x=6,y=4,8,真ん中の項を忘れていないか？",
       "found \"y=4\" after the answer \"x=6\" (a comma inside an answer is written q: "
       "\"x=6qy=4\")"},
      {"numbers_cut_short", "30,5,10", "found the end of the line"},
      {"fraction_numerator_first", "k1k2k,-1,正解だ。",
       "a fraction is written denominator first: \"k2k1k\" would be right"},
      {"fraction_problem_turned", "k2k1k,-1,正解だ。",
       "the problem's fractions look written numerator first"},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.folder);
    const auto report = checker::checkFile(fixture(fault.folder));
    const int line = lineOf(fixture(fault.folder), fault.line);
    ASSERT_GT(line, 0);
    bool found = false;
    for (const auto& f : report.all())
      found = found || (f.kind == Kind::wrong && f.line == line &&
                        f.en.find(fault.says) != std::string::npos);
    EXPECT_TRUE(found) << allFindings(report);
    EXPECT_GT(checker::tally({report}).wrong, 0);
  }
}

// The finding is identified by its problem number and wording, not by its line: the second part of
// problem 10 goes over the limit of 27 columns.
TEST(CheckerFindsEachFault, ProblemFormulaWiderThanItsBox) {
  const auto report = checker::checkFile(fixture("formula_too_wide"));
  bool found = false;
  for (const auto& f : report.all())
    found =
        found || (f.kind == Kind::wrong && f.problem == 10 &&
                  f.en.find("the formula of part 2 is wider than 27 columns") != std::string::npos);
  EXPECT_TRUE(found) << allFindings(report);
}

// A file with the wrong number of problems is reported in the findings of the file itself, apart
// from those of single problems. The size is asserted first because the lines below index the
// first entry.
TEST(CheckerFindsEachFault, TheGameRefusesAFileOfNineProblems) {
  const auto report = checker::checkFile(fixture("nine_problems"));
  ASSERT_EQ(report.fileFindings.size(), 1u) << allFindings(report);
  EXPECT_EQ(report.fileFindings[0].kind, Kind::wrong);
  EXPECT_NE(report.fileFindings[0].en.find("expected ten problems, found 9"), std::string::npos)
      << report.fileFindings[0].en;
  EXPECT_GT(report.fileFindings[0].line, 0);
}

TEST(CheckerOnTheGoodFile, FindsNothingWrongAndProvesAllButTheWordProblem) {
  const auto report = checker::checkFile(fixture("good"));
  ASSERT_EQ(report.problems.size(), 10u);
  const auto t = checker::tally({report});
  EXPECT_EQ(t.wrong, 0) << allFindings(report);
  EXPECT_EQ(t.notProved, 1) << allFindings(report);
  for (const auto& f : report.all()) {
    if (f.kind == Kind::notProved) {
      EXPECT_EQ(f.problem, 9) << f.en;
      // The teacher learns what the checker reads and how to prove a word problem.
      EXPECT_NE(f.en.find("\"次の式を因数分解しなさい\" (factorise)"), std::string::npos) << f.en;
      EXPECT_NE(f.en.find("write a #model line before the start line m"), std::string::npos);
      EXPECT_NE(f.ja.find("#model"), std::string::npos);
    }
  }
  EXPECT_EQ(report.problems[8].task.task, checker::Task::unread);
}

// Both findings are notes, so they may appear in a file that has nothing wrong. In problem 2 the
// value is right but x2j-4 still splits into (x+2)(x-2); in problem 4 a decimal equals the right
// answer but is refused as a form.
TEST(CheckerOnTheGoodFile, NotesAnUnfinishedWrongAnswerItsRemarkNamesAndARefusedDecimal) {
  const auto report = checker::checkFile(fixture("good"));
  bool unfinished = false, decimal = false;
  for (const auto& f : report.all()) {
    unfinished = unfinished || (f.kind == Kind::note && f.problem == 2 &&
                                f.en.find("\"2(x2j-4)\" has the right value but is unfinished") !=
                                    std::string::npos);
    decimal = decimal || (f.kind == Kind::note && f.problem == 4 &&
                          f.en.find("\"0.5\" has the right value too") != std::string::npos);
  }
  EXPECT_TRUE(unfinished) << allFindings(report);
  EXPECT_TRUE(decimal) << allFindings(report);
}

// A right value listed as wrong in a form the judge refuses (x=2.0) is a slip a teacher may list.
TEST(CheckerWeighsAsTheJudge, ARightValueInAFormTheJudgeRefusesMayBeListedWrong) {
  const auto file = fixture("wrong_answer_decimal");
  const auto report = checker::checkFile(file);
  EXPECT_EQ(checker::tally({report}).wrong, 0) << allFindings(report);
  const int line = lineOf(file, "x=2.0q3,5,小数で書かなくてよいぞ。");
  bool noted = false;
  for (const auto& f : report.all())
    noted =
        noted || (f.kind == Kind::note && f.line == line &&
                  f.en.find("has the value of the right answer \"x=2q3\"") != std::string::npos);
  EXPECT_TRUE(noted) << allFindings(report);
}

// The refused position is an index from 0, or npos when the whole code can be typed. Of 28 ones
// the first 27 fit, so index 27 is refused for want of columns. In the row of six roots each takes
// three characters, so the sixth begins at index 15, which the file check reports as key 16.
TEST(CheckerKeypad, TypesAsTheFormulaRoutineDoes) {
  struct Case {
    std::u32string code;
    // The target box changes the outcome for the same code: x=1[y=2 is accepted in box 2, but in
    // box 1 it goes outside the box without any key being refused.
    int target;
    std::size_t refusedAt;
    bool outOfColumns, outsideBox;
  };
  const auto npos = base::Text::npos;
  const Case cases[] = {
      {U"x2j+5x+6", 3, npos, false, false},
      {std::u32string(27, U'1'), 3, npos, false, false},
      {std::u32string(28, U'1'), 3, 27, true, false},
      {U"5q", 3, 1, false, false},
      {U"r2rr3rr5rr6rr7rr3r", 3, 15, false, false},
      {U"x=1[y=2", 2, npos, false, false},
      {U"x=1[y=2", 1, npos, false, true},
      {U"k3k2k\r", 1, npos, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.code) + " in box " + std::to_string(c.target));
    const auto typing = checker::typeCode(c.code, c.target);
    EXPECT_EQ(typing.refusedAt, c.refusedAt);
    EXPECT_EQ(typing.outOfColumns, c.outOfColumns);
    EXPECT_EQ(typing.outsideBox, c.outsideBox);
  }
}

// The task is recognised from the head and body together, and either may be empty. When the
// wording tells a story, the answer is unread even if it ends with a familiar request such as
// asking for the value of x, so that the checker does not prove something the problem did not ask.
TEST(CheckerTask, ReadFromTheWording) {
  using checker::Task;
  struct Case {
    std::u32string head, body;
    Task task;
  };
  const Case cases[] = {
      {U"次の式を因数分解しなさい。", U"", Task::factorise},
      {U"次の式を展開しなさい。", U"", Task::expand},
      {U"次の二次方程式を解きなさい。", U"", Task::solve},
      {U"次の連立方程式を解きなさい。", U"", Task::solve},
      {U"次の一次不等式を解きなさい。", U"", Task::solve},
      {U"次の計算をしなさい。", U"", Task::calculate},
      {U"くふうして計算しなさい。", U"", Task::calculate},
      {U"次の数を簡単にしなさい。", U"", Task::simplify},
      {U"分母を有理化しなさい。", U"", Task::simplify},
      {U"yについて解きなさい。", U"", Task::solveFor},
      {U"2直線の交点の座標を求めよう。x、yの値を答えなさい。", U"", Task::solve},
      {U"A=B=Cの形の連立方程式だ。x、yの値を求めなさい。", U"", Task::solve},
      {U"ある数xの3倍から5をひくと、xの2倍より4大きくなります。", U"xの値を求めなさい。",
       Task::unread},
      {U"人数をx人として、xの値を求めなさい。", U"", Task::unread},
      {U"x=-3のとき、次の式の値を求めなさい。", U"", Task::valueAt},
      {U"x=98のとき、次の式の値をくふうして求めなさい。", U"", Task::valueAt},
      {U"", U"a=2、b=-3のときの、この式の値を求めなさい。", Task::valueAt},
      // A value that is not a plain number, or a story before the letters, is not read.
      {U"x=1/のとき、次の式の値を求めなさい。", U"", Task::unread},
      {U"x=2yのとき、次の式の値を求めなさい。", U"", Task::unread},
      {U"ある数をxとし、x=3のとき、次の式の値を求めなさい。", U"", Task::unread},
      {U"yはxに比例し、x=2のときy=6です。", U"x=3のときのyの値を求めなさい。", Task::unread},
      {U"xの方程式の解の1つが-2のとき、aの値ともう1つの解を求め、{で2行に分けて答えなさい。", U"",
       Task::otherSolution},
      {U"xの方程式の解の1つが2aのとき、aの値ともう1つの解を求めなさい。", U"", Task::unread},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.head));
    EXPECT_EQ(checker::readTask(c.head, c.body).task, c.task);
  }
  // Solving for a letter depends on which one is named, so the letter is returned along with the
  // task.
  EXPECT_EQ(checker::readTask(U"bについて解きなさい。", U"").letter, U'b');
  // Values are stored in the answer code, where a fraction has its denominator first: -1/2 becomes
  // -k2k1k and 10/3 becomes k3k10k. The decimal -9.8 stays as written.
  const answers::Assignment named{{U'x', U"-9.8"}, {U'b', U"-k2k1k"}, {U'a', U"k3k10k"}};
  EXPECT_EQ(
      checker::readTask(U"x=-9.8、b=-1/2、a=10/3のとき、次の式の値を求めなさい。", U"").values,
      named);
}

// A letter's value before のとき is read as a text writes a fraction, the denominator first
// (「2分の1」), and as a teacher may write it with a slash (1/2); a fraction half written or
// written both ways is no value, and the task is not read.
TEST(CheckerTask, ReadsAFractionValueDenominatorFirstOrWithASlash) {
  const struct {
    std::u32string named;
    answers::Assignment values;  // empty: the task is not read
  } cases[] = {
      {U"x=-2分の1", {{U'x', U"-k2k1k"}}},
      {U"a=-2分の1、b=3", {{U'a', U"-k2k1k"}, {U'b', U"3"}}},
      {U"a=3分の10、b=-1/2", {{U'a', U"k3k10k"}, {U'b', U"-k2k1k"}}},
      {U"x=12分の5", {{U'x', U"k12k5k"}}},
      {U"x=-1/2", {{U'x', U"-k2k1k"}}},
      {U"x=2分の", {}},
      {U"x=分の1", {}},
      {U"x=-分の1", {}},
      {U"x=2分の1/3", {}},
      {U"x=2.5分の1", {}},
      {U"x=2分の-1", {}},
      {U"x=2分1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.named));
    const auto reading = checker::readTask(c.named + U"のとき、次の式の値を求めなさい。", U"");
    EXPECT_EQ(reading.task, c.values.empty() ? checker::Task::unread : checker::Task::valueAt);
    if (!c.values.empty()) {
      EXPECT_EQ(reading.values, c.values);
    }
  }
}

// Every wording the checker lists for a teacher is one it reads.
TEST(CheckerTask, ReadsEveryWordingItLists) {
  const std::string& list = checker::understoodWordings().ja;
  int wordings = 0;
  for (std::size_t at = list.find("「"); at != std::string::npos; at = list.find("「", at)) {
    at += std::string("「").size();
    const std::string wording = list.substr(at, list.find("」", at) - at);
    SCOPED_TRACE(wording);
    EXPECT_NE(checker::readTask(base::fromUtf8(wording), U"").task, checker::Task::unread);
    ++wordings;
  }
  EXPECT_GE(wordings, 10);
}

// A task read from the wording with no formula of its kind says what is missing.
TEST(CheckerTask, AReadTaskWithoutItsFormulaNamesWhatIsMissing) {
  checker::Problem problem;
  problem.number = 4;
  problem.line = 30;
  problem.head[2] = U"次の方程式を解きなさい。";
  problem.body[1] = U"2x+3\r";
  problem.answers.push_back({U"x=1", -1, U"正解", 36});
  checker::checkProblem(problem);
  ASSERT_FALSE(problem.findings.empty());
  const auto& f = problem.findings.back();
  EXPECT_EQ(f.kind, Kind::notProved);
  EXPECT_NE(f.en.find("reads as \"solve\" but has no formula to check: write an equation"),
            std::string::npos)
      << f.en;
}

// The wording names one solution and leaves a coefficient unknown. The known solution is kept as
// the value of x, here 3, and the coefficient to be found is kept as the letter a.
TEST(CheckerOtherSolution, ProvesTheCoefficientAndTheOtherSolution) {
  const auto report = checker::checkFile(fixture("other_solution"));
  ASSERT_EQ(report.problems.size(), 10u);
  const auto& problem = report.problems[8];
  EXPECT_EQ(problem.task.task, checker::Task::otherSolution);
  EXPECT_EQ(problem.task.letter, U'a');
  EXPECT_EQ(problem.task.values, (answers::Assignment{{U'x', U"3"}}));
  EXPECT_EQ(checker::tally({report}).wrong, 0) << allFindings(report);
  // Having nothing wrong is not enough, because an unread problem would pass that too. This shows
  // that the problems were really proved.
  EXPECT_EQ(checker::tally({report}).notProved, 0) << allFindings(report);
}

// Problem 10, entry 9, is the one under test. The count of wrong findings covers the whole file,
// but proof is required here of problem 10 alone.
TEST(CheckerValueAt, ProvesTheValueAtTheNamedLetters) {
  const auto report = checker::checkFile(fixture("value_at"));
  ASSERT_EQ(report.problems.size(), 10u);
  EXPECT_EQ(report.problems[9].task.task, checker::Task::valueAt);
  EXPECT_EQ(checker::tally({report}).wrong, 0) << allFindings(report);
  bool unfinished = false;
  for (const auto& f : report.all()) {
    if (f.problem != 10) continue;
    EXPECT_NE(f.kind, Kind::notProved) << f.en;
    // The sum -18+3 equals the right value -15 but still has to be worked out, so it earns a note.
    unfinished = unfinished || (f.kind == Kind::note &&
                                f.en.find("\"-18+3\" has the right value but is unfinished") !=
                                    std::string::npos);
  }
  EXPECT_TRUE(unfinished) << allFindings(report);
}

TEST(CheckerFinishedForm, NamesWhatIsLeftToDo) {
  struct Case {
    std::u32string code;
    bool brackets;
    const char* left;  // part of the English reason; empty for a finished form
  };
  const Case cases[] = {
      {U"x2j+5x+6", false, ""},
      {U"k4k2k", false, "reduced"},
      {U"r8r", false, "simplified"},
      {U"r9r", false, "taken"},
      {U"2x+3x", false, "like terms"},
      {U"2r3r", false, ""},
      {U"kr2rk1k", false, "denominator"},
      {U"(x+1)(x-1)", true, ""},
      {U"(x+1)(x-1)", false, "bracket"},
      {U"32j", false, "power"},
      {U"3r2r-2r3r", false, ""},
      {U"-k3k2k", false, ""},
      {U"x=k2k1k", false, ""},
      {U"k6k3a+6k", false, "reduced"},
      {U"x=k2k6p2r5rk", false, "reduced"},
      {U"(2x+6)(2x-6)", true, "common factor"},
      {U"3a(b+2)(b-2)", true, ""},
      {U"x=k4k2k", false, "reduced"},
      // The forms the judge takes as one with the finished form are finished too.
      {U"x=(7)", false, ""},
      {U"x=+7", false, ""},
      {U"(a+b)", false, ""},
      {U"k8k-(5x-15)k", false, ""},
      {U"-k8k(5x-15)k", false, ""},
      {U"k6k19kx", false, ""},
      {U"2*x+3", false, ""},
      {U"2*3x", false, "numbers are left to multiply"},
      {U"2(-3)", false, "multiply"},
      {U"k8k(10x-30)k", false, "reduced"},
      {U"-(x-3)", false, "bracket"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.code));
    const auto parsed = answers::read(c.code);
    ASSERT_TRUE(parsed);
    const auto left = checker::unfinishedWork(*parsed.tree, c.brackets);
    if (std::string(c.left).empty()) {
      EXPECT_FALSE(left) << left->en;
    } else {
      ASSERT_TRUE(left);
      EXPECT_NE(left->en.find(c.left), std::string::npos) << left->en;
    }
  }
}

TEST(CheckerRefusedForms, TheOtherWritingOfAFractionOrADecimal) {
  struct Case {
    std::u32string code, other;
  };
  const Case cases[] = {{U"k4k1k", U"0.25"}, {U"0.5", U"k2k1k"}, {U"k2k1kx", U"0.5x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.code));
    const auto parsed = answers::read(c.code);
    ASSERT_TRUE(parsed);
    bool found = false;
    for (const auto& other : checker::otherWritings(*parsed.tree))
      found = found || answers::codeOf(other) == c.other;
    EXPECT_TRUE(found);
  }
}

TEST(CheckerJudge, GivesTheGamesVerdict) {
  const auto file = fixture("good");
  auto right = checker::judgeTyped(file, 1, U"x2j+5x+6");
  EXPECT_TRUE(right.right);
  EXPECT_EQ(right.verdict, "right: 正解だ。 (experience 10, gold 10)");
  auto known = checker::judgeTyped(file, 1, U"x2j+6");
  EXPECT_FALSE(known.right);
  EXPECT_EQ(known.verdict, "wrong: 真ん中の項を忘れていないか？ (damage 5)");
  // The comma may be typed as the file writes it.
  EXPECT_TRUE(checker::judgeTyped(file, 3, U"x=2q3").right);
  EXPECT_TRUE(checker::judgeTyped(file, 3, U"x=2,3").right);
  // The judge takes the same answer in another order, and names what a right value's form lacks.
  EXPECT_TRUE(checker::judgeTyped(file, 1, U"6+5x+x2j").right);
  EXPECT_TRUE(checker::judgeTyped(file, 3, U"x=3,2").right);
  EXPECT_EQ(checker::judgeTyped(file, 4, U"0.5").verdict,
            "wrong: 答えの値は合っています。分数で答えよう。 (damage 5)");
  EXPECT_EQ(checker::judgeTyped(file, 1, U"x2j+5x+7").verdict,
            "wrong: 残念だがまちがってるぞ！！ (damage 5)");
  // A key the keypad refuses is left out, as in the battle.
  const auto refused = checker::judgeTyped(file, 10, U"5xj");
  EXPECT_TRUE(refused.right);
  EXPECT_EQ(refused.refused, "key 3 (\"j\")");
  EXPECT_THROW(checker::judgeTyped(file, 11, U"1"), std::out_of_range);
}

// A word problem is proved by its model line; a model before a problem whose wording is read is
// noted and not used.
TEST(CheckerModel, ProvesAWordProblemByTheModelLineBeforeIt) {
  const auto file = fixture("model_good");
  const auto report = checker::checkFile(file);
  ASSERT_EQ(report.problems.size(), 10u);
  const auto t = checker::tally({report});
  EXPECT_EQ(t.wrong, 0) << allFindings(report);
  EXPECT_EQ(t.notProved, 0) << allFindings(report);
  const auto& story = report.problems[8];
  // A usable model replaces the unread task, which is how this story gets proved.
  EXPECT_EQ(story.task.task, checker::Task::model);
  // The equation x(x+1)=72 has the solutions 8 and -9. The condition keeps 8, and the model then
  // gives the two numbers 8 and 9.
  EXPECT_EQ(story.modelLine, lineOf(file, "#model solve x(x+1)=72 if x>0 gives x,x+1"));
  const int unused = lineOf(file, "#model value 0");
  ASSERT_GT(unused, 0);
  EXPECT_EQ(report.problems[9].modelLine, unused);
  EXPECT_EQ(report.problems[9].task.task, checker::Task::calculate);
  // The note has to point at the line of the model itself, not at the problem's own lines, while
  // still carrying the number of the problem it precedes.
  bool noted = false;
  for (const auto& f : report.all())
    noted = noted ||
            (f.kind == Kind::note && f.line == unused && f.problem == 10 &&
             f.en.find("proved from its wording, so its model is not used") != std::string::npos);
  EXPECT_TRUE(noted) << allFindings(report);
  // The other problems have no model: the one before problem 9 is not theirs.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(report.problems[i].modelLine, 0) << i + 1;
}

// The comparison is by value and by completeness. For x(x+6)=40 the solutions are 4 and -10: they
// may come in either order, but leaving one out or adding 0 fails. An unreduced 4/2 still meets
// the value 2.
TEST(CheckerModel, AnAnswerMeetsItsModelInValue) {
  const struct {
    const char32_t *model, *answer;
    bool meets;
  } cases[] = {
      // A story whose side comes out as a root: the positive one, simplified or not (the form is
      // weighed elsewhere); the negative one is no length.
      {U"solve x2j=20 if x>0", U"2r5r", true},
      {U"solve x2j=20 if x>0", U"x=r20r", true},
      {U"solve x2j=20 if x>0", U"2r5r,-2r5r", false},
      {U"solve x2j-2x-1=0", U"x=1pr2r", true},
      // A value, and the letter an answer may name it by, either way round.
      {U"value 2", U"2", true},
      {U"value 2", U"k2k4k", true},
      {U"value 2", U"a=2", true},
      {U"value 2", U"2=a", true},
      {U"value 2", U"a=3", false},
      {U"value 2", U"x=2,3", false},
      {U"value a=2", U"2", true},
      {U"value a=2", U"a=2", true},
      {U"value a=2", U"b=2", false},
      {U"value r20r", U"2r5r", true},
      {U"value y=2x+3", U"y=3+2x", true},
      {U"value y=2x+3", U"2x+3", true},
      {U"value y=2x+3", U"2x+3=y", true},
      {U"value y=2x+3", U"y=2x+4", false},
      {U"value y=2x+3", U"x=2x+3", false},
      {U"value -3nyn5", U"-3nyn5", true},
      {U"value -3nyn5", U"-3<y<5", false},
      {U"value x=2[y=3", U"y=3[x=2", true},
      // The solutions of the story's equation, stated in any of the usual ways.
      {U"solve x(x+6)=40", U"x=4,-10", true},
      {U"solve x(x+6)=40", U"x=-10,4", true},
      {U"solve x(x+6)=40", U"4,-10", true},
      {U"solve x(x+6)=40", U"x=4,x=-10", true},
      {U"solve x(x+6)=40", U"x=4", false},
      {U"solve x(x+6)=40", U"x=4,-10,0", false},
      {U"solve x(x+6)=40", U"x=-4,10", false},
      {U"solve x2j=49", U"x=p7", true},
      {U"solve x2j=49", U"x=7,-7", true},
      {U"solve x2j=49", U"x=7", false},
      {U"solve x2j=49 if x>0", U"x=7", true},
      {U"solve x2j=49 if x>0", U"7", true},
      {U"solve x2j=49 if x>0", U"x=p7", false},
      {U"solve x(x+4)=60 if x>0", U"6", true},
      {U"solve x(x+4)=60 if x>0", U"-10", false},
      {U"solve x(x+4)=60 if x>0 gives x+4", U"10", true},
      {U"solve x(x+4)=60 if x>0 gives x+4", U"6", false},
      // What the answer names at the solution, in either order.
      {U"solve x(x+1)=72 if x>0 gives x,x+1", U"8,9", true},
      {U"solve x(x+1)=72 if x>0 gives x,x+1", U"9,8", true},
      {U"solve x(x+1)=72 if x>0 gives x,x+1", U"8,10", false},
      {U"solve x(x+1)=72 if x>0 gives x,x+1", U"8", false},
      {U"solve x(x+1)=72 if x>0 gives x,x+1", U"x=8,9", false},
      // Both solutions name the same number: no condition is needed.
      {U"solve x2j=4 gives x2j+1", U"5", true},
      // The one solution of a system, whichever line comes first in the model or in the answer.
      {U"solve x+y=23[2x+4y=76", U"x=8[y=15", true},
      {U"solve x+y=23[2x+4y=76", U"y=15[x=8", true},
      {U"solve 2x+4y=76[x+y=23", U"x=8[y=15", true},
      {U"solve 2x+4y=76[x+y=23 if x>0", U"y=15[x=8", true},
      {U"solve x+y=23[2x+4y=76", U"x=15[y=8", false},
      {U"solve x+y=23[2x+4y=76", U"x=8", false},
      {U"solve x+y=23[2x+4y=76", U"x=8[y=16", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.model) + " : " + base::toUtf8(c.answer));
    // The condition and the given expressions are worked into the model when it is read, so a
    // model that reads without error is ready to be compared with an answer.
    const auto reading = checker::readModel(c.model);
    ASSERT_TRUE(reading.model) << reading.error.en;
    // Both texts must be readable before they are compared; otherwise a row that expects false
    // could pass for the wrong reason.
    const auto answer = answers::read(c.answer);
    ASSERT_TRUE(answer) << answer.error.english;
    EXPECT_EQ(checker::meetsModel(*reading.model, *answer.tree), c.meets);
  }
}

// A model is refused when it cannot be parsed, has no usable solution, or leaves open which number
// it gives. For instance, x2j=4 gives x+1 could mean 3 or -1. Likewise, the fraction
// (x2j-1)/(x-1)=2 leads to x=1, where the denominator is zero, so no solution remains.
TEST(CheckerModel, AModelThatCannotBeUsedSaysWhy) {
  const struct {
    const char32_t* model;
    // Columns count from 1 within the quoted piece, not within the whole model. The value 2x+ has
    // three characters, so an error at its end is at column 4.
    const char* why;  // part of the English reason
  } cases[] = {
      {U"", "begins with value or solve"},
      {U"guess x=3", "begins with value or solve"},
      {U"value", "has no formula"},
      {U"value 2x+", "the value \"2x+\", column 4: the code ends where a term is expected"},
      {U"solve x(x+4=60", "the equation \"x(x+4=60\", column"},
      {U"solve x2j=4 if x>", "the condition \"x>\", column 3"},
      {U"solve x2j=4 gives x+", "the numbers given \"x+\", column 3"},
      {U"value 2 3", "one value alone"},
      {U"solve x2j=4 if x>0 if x<5", "at most one"},
      {U"solve x2j=4 when x>0", "at most one"},
      {U"solve x2j=4 if", "at most one"},
      {U"solve x3j=2", "cannot be found exactly"},
      {U"solve x+y=5", "cannot be found exactly"},
      {U"solve x2j=4 if x>5", "no solution meets the condition"},
      {U"solve x2j+1=0", "has no real solution"},
      {U"solve x2j=2 gives x+1", "no rational number"},
      {U"solve kx-1kx2j-1k=2", "has no real solution"},
      {U"solve x2j=4 gives x+1", "differ from one solution to another"},
      {U"solve x(x+1)=72 gives x,x+1", "differ from one solution to another"},
      {U"solve x2j=4 if x>0 gives x=2", "expressions, not relations"},
      {U"solve x2j=4 if x>0 gives x,x+1=3", "expressions, not relations"},
      {U"solve x2j=4 if x>0 gives rxr", "no rational number"},
      {U"solve x2j=4 if x>0 gives kx-2k1k", "no rational number"},
      {U"solve x+y=5[x-y=1 gives x", "cannot say what it gives"},
      {U"solve x+y=1[x+y=2", "no single rational solution"},
      {U"solve x+y=5[x-y=1 if x<0", "no single rational solution"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.model));
    const auto reading = checker::readModel(c.model);
    ASSERT_FALSE(reading.model);
    // Part of the reason is enough, so the rest of the wording can change freely. The Japanese
    // reason must be present too, but its text is not compared.
    EXPECT_NE(reading.error.en.find(c.why), std::string::npos) << reading.error.en;
    EXPECT_FALSE(reading.error.ja.empty());
  }
}

TEST(CheckerShape, LeavesOutNumbersAndSigns) {
  struct Case {
    std::u32string a, b;
    bool code, same;
  };
  const Case cases[] = {
      // Other numbers and signs, a coefficient 1 that is not written, decimals: one shape.
      {U"x2j+5x+6", U"2x2j-3x-10", true, true},
      {U"x2j+x-1=0", U"3x2j-7x+2=0", true, true},
      {U"(x+3)(x+2)", U"(3x-1)(3x+1)", true, true},
      {U"0.3x+0.2y=1.2", U"3x-2y=-12", true, true},
      {U"2r3r*r6r", U"r5r*3r10r", true, true},
      {U"x=pr3r", U"x=-r7r", true, true},
      {U"五角形の内角の和は何度か。", U"十二角形の内角の和は何度か。", false, true},
      {U"x=-3のとき、次の式の値を求めなさい。", U"x=12のとき、次の式の値を求めなさい。", false,
       true},
      // Another form is another shape: a term more or less, a power, a bracket, a fraction, a root.
      {U"x2j+5x+6", U"x2j+7x", true, false},
      {U"x2j+5x+6", U"x2j-36", true, false},
      {U"(x+5)2j", U"(x+5)(x+2)", true, false},
      {U"k3k2kx", U"2x", true, false},
      {U"r12r", U"12", true, false},
      {U"五角形の内角の和は何度か。", U"五角形の外角の和は何度か。", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.a) + " / " + base::toUtf8(c.b));
    EXPECT_EQ(checker::shapeOf(c.a, c.code) == checker::shapeOf(c.b, c.code), c.same)
        << base::toUtf8(checker::shapeOf(c.a, c.code)) << " / "
        << base::toUtf8(checker::shapeOf(c.b, c.code));
  }
}

checker::Problem problemOf(int number, std::u32string text, std::u32string formula) {
  checker::Problem problem;
  problem.number = number;
  problem.line = number * 10;
  problem.head[2] = std::move(text);
  problem.body[1] = std::move(formula) + U"\r";
  return problem;
}

// Three of one shape are allowed; the fourth is reported, naming them all, as shapeKind says.
TEST(CheckerShape, ReportsAMonsterOverThreeOfOneShape) {
  const char32_t* formulas[] = {U"x2j+5x+6", U"x2j-5x+4",  U"2x2j+3x-10", U"x2j-36",
                                U"x2j+7x",   U"x2j-4x-21", U"(x+2)2j"};
  for (const bool fourth : {false, true}) {
    checker::FileReport report;
    report.file = "MON2.DAT";
    // Problem 6 is the fourth of the shape of 1, 2 and 3; 4, 5 and 7 have shapes of their own.
    for (int n = 1; n <= (fourth ? 7 : 5); ++n)
      report.problems.push_back(problemOf(n, U"次の式を因数分解しなさい。", formulas[n - 1]));
    checker::findShapes(report);
    const auto found = report.all();
    SCOPED_TRACE(fourth ? "four of one shape" : "three of one shape");
    ASSERT_EQ(found.size(), fourth ? 1u : 0u) << allFindings(report);
    if (!fourth) continue;
    EXPECT_EQ(found[0].kind, checker::shapeKind);
    EXPECT_EQ(found[0].problem, 6);
    EXPECT_EQ(found[0].line, 60);
    EXPECT_NE(found[0].en.find("problems 1, 2, 3, 6 are 4 of one shape"), std::string::npos)
        << found[0].en;
    EXPECT_EQ(checker::tally({report}).wrong, checker::shapeKind == Kind::wrong ? 1 : 0);
  }
}

// A problem asked again in the same folder is wrong at its line, naming the first; another
// folder, or another text, is no repeat.
TEST(CheckerRepeats, FindsAProblemAskedTwiceInAFolderWrong) {
  const auto fileOf = [](std::string name, std::vector<checker::Problem> problems) {
    checker::FileReport report;
    report.file = std::move(name);
    report.problems = std::move(problems);
    return report;
  };
  const auto dice = [](int n) {
    return problemOf(n, U"大小2つのさいころを同時に投げるとき、同じ目が出る確率を求めなさい。",
                     U"");
  };
  std::vector<checker::FileReport> reports{
      fileOf("set/MON22.DAT", {dice(2), problemOf(3, U"次の計算をしなさい。", U"3+4")}),
      fileOf("set/MON32.DAT", {problemOf(1, U"次の計算をしなさい。", U"3+5"), dice(2)}),
      fileOf("other/MON34.DAT", {dice(4), dice(5)}),
  };
  checker::findRepeats(reports);
  EXPECT_TRUE(reports[0].all().empty()) << allFindings(reports[0]);
  const auto inFolder = reports[1].all();
  ASSERT_EQ(inFolder.size(), 1u) << allFindings(reports[1]);
  EXPECT_EQ(inFolder[0].kind, Kind::wrong);
  EXPECT_EQ(inFolder[0].line, 20);
  EXPECT_EQ(inFolder[0].en,
            "this problem repeats problem 2 of MON22.DAT (line 20): a folder asks "
            "each problem once");
  const auto inFile = reports[2].all();
  ASSERT_EQ(inFile.size(), 1u) << allFindings(reports[2]);
  EXPECT_EQ(inFile[0].problem, 5);
  EXPECT_NE(inFile[0].en.find("repeats problem 4 (line 40)"), std::string::npos) << inFile[0].en;
  EXPECT_EQ(checker::tally(reports).wrong, 2);
}

// Every shipped file is read and every finding is in the checker's format with its line.
TEST(CheckerOnShippedFolders, ReportsInItsFormat) {
  const std::regex format(
      R"(^.+ line [0-9]+: (まちがい|未確認|注意)：.+ / (wrong|not proved|note): .+$)");
  for (const char* folder : {"MON11", "MON12", "MON13"}) {
    SCOPED_TRACE(folder);
    const auto files = checker::monsterFiles(fs::path(MIRUKADORA_SOURCE_DIR) / "data" / folder);
    EXPECT_EQ(files.size(), 34u);
    for (const auto& report : checker::checkFiles(files)) {
      EXPECT_EQ(report.problems.size(), 10u) << allFindings(report);
      for (const auto& f : report.all()) {
        EXPECT_GT(f.line, 0);
        EXPECT_TRUE(std::regex_match(checker::findingLine(report.file, f), format))
            << checker::findingLine(report.file, f);
      }
    }
  }
}

// Every shipped folder passes and every problem in it is proved, the word problems by their model
// lines: a change of the checker or of a folder that makes it find something wrong, or leave a
// problem unproved, is seen here first.
TEST(CheckerOnShippedFolders, FindsNothingWrongAndLeavesNoProblemUnproved) {
  for (const char* folder : {"MON11", "MON12", "MON13"}) {
    const auto reports = checker::checkFiles(
        checker::monsterFiles(fs::path(MIRUKADORA_SOURCE_DIR) / "data" / folder));
    std::string found;
    for (const auto& report : reports)
      for (const auto& f : report.all())
        if (f.kind != Kind::note) found += checker::findingLine(report.file, f) + "\n";
    EXPECT_EQ(checker::tally(reports).wrong, 0) << folder << "\n" << found;
    EXPECT_EQ(checker::tally(reports).notProved, 0) << folder << "\n" << found;
  }
}

}  // namespace
