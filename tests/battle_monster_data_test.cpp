// The shipped monster files: every monster has ten problems, every right answer can be typed on
// the keypad within the answer box, and where the problem is a formula the answer is true (read
// and weighed by the game's own reader of answers).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "answers/answers.h"
#include "base/records.h"
#include "battle/monster_file.h"
#include "formula/formula_input.h"
#include "world/problem_tables.h"

namespace {

using answers::Assignment;
using answers::Truth;
using base::Text;

// Gives nullopt for code the game's reader rejects, so that checkMath, namedValues and checkValue
// can report it instead of reading a tree that isn't there.
std::optional<answers::Node> tree(const Text& code) {
  answers::Parsed p = answers::read(code);
  if (!p) return std::nullopt;
  return std::move(*p.tree);
}

// The result holds at least one part: empty text gives one empty part, and a separator at the end
// adds an empty one. "a=2、b=-3" split at U'、' gives "a=2" and "b=-3".
std::vector<Text> split(const Text& text, char32_t at) {
  std::vector<Text> parts(1);
  for (char32_t c : text) {
    if (c == at) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// The answer is true of the problem's formula: an expression of equal value, solutions that
// satisfy the equations (and leave none out), or an inequality that holds exactly where the
// problem's does. Answers of other shapes (a formula body that can't be read) are failures too.
std::string checkMath(const Text& body, const Text& answer) {
  const auto problem = tree(body), given = tree(answer);
  if (!problem || !given) return "can't be read";
  // The letters n and m count as relation signs together with < and >. A body with none of the
  // five is an expression, compared by value: "-32j" with "-9", or "(x+3)(x+2)" with "x2j+5x+6".
  const bool relation = body.find_first_of(U"=<>nm") != Text::npos;
  if (!relation) return answers::equalInValue(*problem, *given) ? "" : "values differ";
  // Inequalities go to isSolutionSet alone, and anything but a clear yes fails. For "-2x>6" the
  // answer "x<-3" passes and "x>-3" does not.
  if (body.find_first_of(U"<>nm") != Text::npos)
    return answers::isSolutionSet(*problem, *given) == Truth::yes ? "" : "the inequality differs";
  const auto solutions = answers::solutionsOf(*given);
  if (!solutions) return "the answer is no solution";
  for (const Assignment& s : *solutions)
    if (answers::holdsAt(*problem, s) != Truth::yes)
      return "a solution does not satisfy the problem";
  // The loop above only shows that what was listed is right. "x=2" satisfies x2j-5x+6=0 but lacks
  // 3, which is caught here. Only a definite no fails at this point, whereas the loop demands a
  // definite yes.
  if (answers::isSolutionSet(*problem, *given) == Truth::no) return "solutions are left out";
  return "";
}

// "b=-2分の1", a fraction as a text writes it (the denominator first), as answer code "b=-k2k1k".
Text asCode(Text piece) {
  const std::size_t over = piece.find(U"分の");
  if (over == Text::npos) return piece;
  std::size_t from = over;
  while (from > 0 && piece[from - 1] >= U'0' && piece[from - 1] <= U'9') --from;
  return piece.substr(0, from) + U"k" + piece.substr(from, over - from) + U"k" +
         piece.substr(over + 2) + U"k";
}

// "a=2、b=-3のとき、..." in the first part names the values at which the formula is worked out.
std::optional<Assignment> namedValues(const Text& head) {
  const std::size_t end = head.find(U"のとき");
  if (end == Text::npos) return std::nullopt;
  Assignment vars;
  for (const Text& piece : split(head.substr(0, end), U'、')) {
    const auto given = tree(asCode(piece));
    if (!given) return std::nullopt;
    const auto s = answers::solutionsOf(*given);
    if (!s || s->size() != 1 || s->front().size() != 1) return std::nullopt;
    vars.insert(s->front().begin(), s->front().end());
  }
  return vars;
}

// "次の連立方程式の解はx=4、y=-1です。" in the first part names the solution that the letters asked
// for must give the formula.
std::optional<Assignment> namedSolution(const Text& head) {
  const std::size_t from = head.find(U"の解は");
  if (from == Text::npos) return std::nullopt;
  const std::size_t to = head.find(U"です", from);
  if (to == Text::npos) return std::nullopt;
  return namedValues(head.substr(from + 3, to - from - 3) + U"のとき");
}

// The letters of the answer, with the named solution, make every line of the formula true.
std::string checkLetters(const Text& body, const Assignment& solution, const Text& answer) {
  const auto problem = tree(body), given = tree(answer);
  if (!problem || !given) return "can't be read";
  const auto letters = answers::solutionsOf(*given);
  if (!letters || letters->size() != 1) return "the answer is not one value of each letter";
  Assignment all = solution;
  all.insert(letters->front().begin(), letters->front().end());
  return answers::holdsAt(*problem, all) == Truth::yes ? ""
                                                       : "the letters do not give the solution";
}

// The answer is the value of the formula at the named values.
std::string checkValue(const Text& body, const Assignment& vars, const Text& answer) {
  // Body and answer are joined into one equation, which is then tested at the named values. "3x+7"
  // and "-5" become "3x+7=-5", and at x=-4 the left side is -12+7=-5, so it holds.
  const auto worked = tree(body + U"=" + answer);
  if (!worked) return "can't be read";
  return answers::holdsAt(*worked, vars) == Truth::yes ? "" : "values differ";
}

// Once a single key is refused, refused stays true for the rest of the code. The code field is
// what the box holds at the end, which is shorter than the input if keys were dropped.
struct Typed {
  bool refused = false;
  Text code;
};

// Types the code key by key into a fresh answer box (or problem box) and ends it.
Typed type(const Text& code, int target) {
  base::Picture pracg1(369, 49), pracg2(369, 81), kaitouw(281, 89), strip(303, 19);
  std::array<std::int32_t, 41> sheetX{}, sheetY{};
  // The boxes hold pointers to the pictures and sheets above, so those must live as long as the
  // typing goes on. All of them are local, so nothing typed in one call is left for the next.
  formula::FormulaBoxes boxes{&pracg1, &pracg2, &kaitouw, &strip, &sheetX, &sheetY, nullptr};
  formula::FormulaState state;
  Typed out;
  for (char32_t c : code) {
    // Formulas from the files end in \r, while answer codes do not. Stopping here lets both kinds
    // be ended by the one \r sent below.
    if (c == U'\r') break;
    if (formula::formulaKey(state, boxes, Text(1, c), target).refused) out.refused = true;
  }
  out.code = formula::formulaInput(state, boxes, U"\r", target);
  return out;
}

TEST(MonsterData, EveryShippedProblemCanBeAnsweredOnTheKeypadAndIsRight) {
  const std::filesystem::path data = std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "data";
  int files = 0;
  for (const char* dir : {"MON11", "MON12", "MON13"}) {
    if (!std::filesystem::exists(data / dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(data / dir)) {
      const std::string name = entry.path().filename().string();
      SCOPED_TRACE(std::string(dir) + "/" + name);
      ++files;
      world::ProblemTables t;
      base::RecordReader in = base::RecordReader::open(entry.path().parent_path(), name);
      battle::readMonsterRecords(t, 1, in);
      for (int p = 1; p <= 10; ++p) {
        SCOPED_TRACE("problem " + std::to_string(p));
        const auto& head = t.problemHead[1][p];
        const auto& body = t.problemBody[1][p];
        EXPECT_FALSE(head[1].empty() && head[2].empty());
        EXPECT_FALSE(body[1].empty() && body[2].empty());
        EXPECT_GT(t.timeLimit[1][p], 15);
        EXPECT_GT(t.wrongDamage[1][p], 0);
        EXPECT_GT(t.expReward[1][p], 0);
        EXPECT_GT(t.goldReward[1][p], 0);
        for (int k = 1; k <= 2; ++k) {
          const Text& formula = k == 1 ? head[1] : body[1];
          if (formula.empty()) continue;
          const Typed shown = type(formula, k);
          EXPECT_FALSE(shown.refused) << base::toUtf8(formula);
          EXPECT_EQ(shown.code + U"\r", formula) << "the problem leaves its box";
        }
        int rights = 0;
        for (int e = 1; e < t.answerCount[1][p]; ++e) {
          const Text& code = t.answerCode[1][p][e];
          for (int f = 1; f < e; ++f)
            EXPECT_NE(code, t.answerCode[1][p][f]) << "answer " << e << " is never reached";
          EXPECT_FALSE(t.answerRemark[1][p][e].empty());
          if (t.answerDamage[1][p][e] != -1) {
            EXPECT_GT(t.answerDamage[1][p][e], 0);
            continue;
          }
          ++rights;
          SCOPED_TRACE("right answer " + base::toUtf8(code));
          const Typed typed = type(code, 3);
          EXPECT_FALSE(typed.refused);
          EXPECT_EQ(typed.code, code) << "past the last column";
          if (!body[1].empty()) {
            Text problem = body[1].substr(0, body[1].size() - 1);
            const auto values = namedValues(head[2]);
            const auto solution = namedSolution(head[2]);
            EXPECT_EQ(values     ? checkValue(problem, *values, code)
                      : solution ? checkLetters(problem, *solution, code)
                                 : checkMath(problem, code),
                      "")
                << base::toUtf8(problem);
          }
        }
        EXPECT_GE(rights, 1);
      }
    }
  }
  EXPECT_GE(files, 18);
}

TEST(MonsterData, TheCheckerCatchesWrongAnswers) {
  struct Case {
    const char* body;
    const char* answer;
    bool right;
  };
  // Wrong answers stand beside right ones, so a checker that accepts everything fails too. "x=r5r"
  // does solve x2j=5 and is wrong only because the negative root is left out.
  const Case cases[] = {
      {"(-3)+(-5)", "-8", true},
      {"(-3)+(-5)", "8", false},
      {"-32j", "-9", true},
      {"(-2)3j", "8", false},
      {"5x-3=2x+9", "x=4", true},
      {"5x-3=2x+9", "x=-4", false},
      {"k3kxk=2", "x=6", true},
      {"x+y=5[x-y=1", "y=2[x=3", true},
      {"x+y=5[x-y=1", "x=2[y=3", false},
      {"x2j-5x+6=0", "x=2,3", true},
      {"x2j-5x+6=0", "x=2,4", false},
      {"x2j-5x+6=0", "x=2", false},
      {"x2j-6x+9=0", "x=3", true},
      {"x2j=5", "x=pr5r", true},
      {"x2j=5", "x=r5r", false},
      {"-2x>6", "x<-3", true},
      {"-2x>6", "x>-3", false},
      {"(x+3)(x+2)", "x2j+5x+6", true},
      {"(x+3)(x+2)", "x2j+6", false},
      {"r12r", "2r3r", true},
      {"x2j-2x-1=0", "x=1pr2r", true},
      {"x2j-2x-1=0", "x=-1pr2r", false},
      {"k3k6xk", "2x", true},
      {"2*(-3)2j", "18", true},
      {"3x+2y=6", "y=-k2k3kx+3", true},
      {"3x+2y=6", "y=k2k3kx+3", false},
      {"c=2(a-b)", "a=k2kck+b", true},
      {"c=2(a-b)", "a=k2kck-b", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(checkMath(base::fromUtf8(c.body), base::fromUtf8(c.answer)).empty(), c.right)
        << c.body << " " << c.answer;
  }
}

TEST(MonsterData, TheCheckerWorksOutValuesNamedInTheFirstPart) {
  struct Case {
    const char* head;
    const char* body;
    const char* answer;
    bool right;
  };
  const Case cases[] = {
      {"x=-4のとき、次の式の値を求めなさい。", "3x+7", "-5", true},
      {"x=-4のとき、次の式の値を求めなさい。", "3x+7", "19", false},
      {"x=-2分の1のとき、次の式の値を求めなさい。", "4x2j-6x", "4", true},
      {"x=-2分の1のとき、次の式の値を求めなさい。", "4x2j-6x", "-2", false},
      {"x=-1/2のとき、次の式の値を求めなさい。", "4x2j-6x", "4", true},
      {"a=-1、b=4のとき、次の式の値を求めなさい。", "a2j-ab", "5", true},
      {"a=-1、b=4のとき、次の式の値を求めなさい。", "a2j-ab", "-3", false},
  };
  for (const auto& c : cases) {
    const auto values = namedValues(base::fromUtf8(c.head));
    ASSERT_TRUE(values) << c.head;
    EXPECT_EQ(checkValue(base::fromUtf8(c.body), *values, base::fromUtf8(c.answer)).empty(),
              c.right)
        << c.head << " " << c.body << " " << c.answer;
  }
  // A first part that names no values leaves the formula to the other checks.
  EXPECT_FALSE(namedValues(U"yはxに比例し、x=3のときy=12です。"));
  EXPECT_FALSE(namedValues(U"次の式を計算しなさい。"));
}

}  // namespace
