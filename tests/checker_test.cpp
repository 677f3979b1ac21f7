// The teacher's checker: each small broken file shows its one fault at its line, the good file
// passes, and the shipped folders are read and reported in the checker's format.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "base/files.h"
#include "base/records.h"
#include "checker/file_check.h"
#include "checker/finished_form.h"
#include "checker/judge_command.h"
#include "checker/keypad_check.h"
#include "checker/model.h"
#include "checker/refused_forms.h"
#include "checker/report.h"
#include "checker/task.h"

namespace {

namespace fs = std::filesystem;
using checker::Kind;

const fs::path fixtures = fs::path(MIRUKADORA_SOURCE_DIR) / "tests" / "checker_fixtures";

fs::path fixture(const std::string& name) {
  return fixtures / name / "MON1.DAT";
}

// The 1-based line of a file that reads exactly so.
int lineOf(const fs::path& file, const std::string& text) {
  auto in = base::RecordReader::open(file.parent_path(), file.filename().string());
  for (int line = 1; !in.atEnd(); ++line)
    if (base::toUtf8(in.readLine()) == text) return line;
  return 0;
}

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

TEST(CheckerFindsEachFault, ProblemFormulaWiderThanItsBox) {
  const auto report = checker::checkFile(fixture("formula_too_wide"));
  bool found = false;
  for (const auto& f : report.all())
    found =
        found || (f.kind == Kind::wrong && f.problem == 10 &&
                  f.en.find("the formula of part 2 is wider than 27 columns") != std::string::npos);
  EXPECT_TRUE(found) << allFindings(report);
}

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
    }
  }
  EXPECT_EQ(report.problems[8].task.task, checker::Task::unread);
}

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

TEST(CheckerKeypad, TypesAsTheFormulaRoutineDoes) {
  struct Case {
    std::u32string code;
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
  EXPECT_EQ(checker::readTask(U"bについて解きなさい。", U"").letter, U'b');
  const answers::Assignment named{{U'x', U"-9.8"}, {U'b', U"-k2k1k"}, {U'a', U"k3k10k"}};
  EXPECT_EQ(
      checker::readTask(U"x=-9.8、b=-1/2、a=10/3のとき、次の式の値を求めなさい。", U"").values,
      named);
}

TEST(CheckerOtherSolution, ProvesTheCoefficientAndTheOtherSolution) {
  const auto report = checker::checkFile(fixture("other_solution"));
  ASSERT_EQ(report.problems.size(), 10u);
  const auto& problem = report.problems[8];
  EXPECT_EQ(problem.task.task, checker::Task::otherSolution);
  EXPECT_EQ(problem.task.letter, U'a');
  EXPECT_EQ(problem.task.values, (answers::Assignment{{U'x', U"3"}}));
  EXPECT_EQ(checker::tally({report}).wrong, 0) << allFindings(report);
  EXPECT_EQ(checker::tally({report}).notProved, 0) << allFindings(report);
}

TEST(CheckerValueAt, ProvesTheValueAtTheNamedLetters) {
  const auto report = checker::checkFile(fixture("value_at"));
  ASSERT_EQ(report.problems.size(), 10u);
  EXPECT_EQ(report.problems[9].task.task, checker::Task::valueAt);
  EXPECT_EQ(checker::tally({report}).wrong, 0) << allFindings(report);
  bool unfinished = false;
  for (const auto& f : report.all()) {
    if (f.problem != 10) continue;
    EXPECT_NE(f.kind, Kind::notProved) << f.en;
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
  EXPECT_EQ(story.task.task, checker::Task::model);
  EXPECT_EQ(story.modelLine, lineOf(file, "#model solve x(x+1)=72 if x>0 gives x,x+1"));
  const int unused = lineOf(file, "#model value 0");
  ASSERT_GT(unused, 0);
  EXPECT_EQ(report.problems[9].modelLine, unused);
  EXPECT_EQ(report.problems[9].task.task, checker::Task::calculate);
  bool noted = false;
  for (const auto& f : report.all())
    noted = noted ||
            (f.kind == Kind::note && f.line == unused && f.problem == 10 &&
             f.en.find("proved from its wording, so its model is not used") != std::string::npos);
  EXPECT_TRUE(noted) << allFindings(report);
  // The other problems have no model: the one before problem 9 is not theirs.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(report.problems[i].modelLine, 0) << i + 1;
}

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
    const auto reading = checker::readModel(c.model);
    ASSERT_TRUE(reading.model) << reading.error.en;
    const auto answer = answers::read(c.answer);
    ASSERT_TRUE(answer) << answer.error.english;
    EXPECT_EQ(checker::meetsModel(*reading.model, *answer.tree), c.meets);
  }
}

TEST(CheckerModel, AModelThatCannotBeUsedSaysWhy) {
  const struct {
    const char32_t* model;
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
    EXPECT_NE(reading.error.en.find(c.why), std::string::npos) << reading.error.en;
    EXPECT_FALSE(reading.error.ja.empty());
  }
}

// Every shipped file is read and every finding is in the checker's format with its line.
TEST(CheckerOnShippedFolders, ReportsInItsFormat) {
  const std::regex format(
      R"(^.+ line [0-9]+: (まちがい|未確認|注意)：.+ / (wrong|not proved|note): .+$)");
  for (const char* folder : {"MON11", "MON12", "MON13"}) {
    SCOPED_TRACE(folder);
    const auto files = checker::monsterFiles(fs::path(MIRUKADORA_SOURCE_DIR) / "data" / folder);
    EXPECT_EQ(files.size(), 34u);
    for (const auto& file : files) {
      const auto report = checker::checkFile(file);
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
    std::vector<checker::FileReport> reports;
    for (const auto& file :
         checker::monsterFiles(fs::path(MIRUKADORA_SOURCE_DIR) / "data" / folder))
      reports.push_back(checker::checkFile(file));
    std::string found;
    for (const auto& report : reports)
      for (const auto& f : report.all())
        if (f.kind != Kind::note) found += checker::findingLine(report.file, f) + "\n";
    EXPECT_EQ(checker::tally(reports).wrong, 0) << folder << "\n" << found;
    EXPECT_EQ(checker::tally(reports).notProved, 0) << folder << "\n" << found;
  }
}

}  // namespace
