// The shipped monster files: every monster has ten problems, every right answer can be typed on
// the keypad within the answer box, and where the problem is a formula the answer is true.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "base/records.h"
#include "battle/monster_file.h"
#include "formula/formula_input.h"
#include "world/problem_tables.h"

namespace {

using base::Text;
using Values = std::vector<double>;
using Assignment = std::map<char32_t, double>;

// Evaluates answer code to the set of values it stands for (± gives two).
class Evaluator {
 public:
  Evaluator(const Text& code, const Assignment& vars) : s_(code), vars_(vars) {}

  std::optional<Values> expression() {
    Values v = sum();
    if (failed_) return std::nullopt;
    return v;
  }
  bool atEnd() const { return i_ >= s_.size(); }
  char32_t peek() const { return i_ < s_.size() ? s_[i_] : U'\0'; }
  void skip() { ++i_; }

 private:
  static Values combine(const Values& a, const Values& b, char32_t op) {
    Values out;
    for (double x : a)
      for (double y : b) {
        switch (op) {
          case U'+':
            out.push_back(x + y);
            break;
          case U'-':
            out.push_back(x - y);
            break;
          case U'p':
            out.push_back(x + y);
            out.push_back(x - y);
            break;
          case U'*':
            out.push_back(x * y);
            break;
          case U'/':
            out.push_back(x / y);
            break;
        }
      }
    return out;
  }

  Values sum() {
    Values v{0};
    char32_t op = U'+';
    if (peek() == U'+' || peek() == U'-' || peek() == U'p') {
      op = peek();
      skip();
    }
    v = combine(v, product(), op);
    while (peek() == U'+' || peek() == U'-' || peek() == U'p') {
      op = peek();
      skip();
      v = combine(v, product(), op);
    }
    return v;
  }

  bool startsFactor() const {
    char32_t c = peek();
    return (c >= U'0' && c <= U'9') || c == U'.' || c == U'(' || c == U'r' || c == U'k' ||
           vars_.count(c);
  }

  Values product() {
    Values v = power();
    for (;;) {
      if (peek() == U'*') {
        skip();
        v = combine(v, power(), U'*');
      } else if (peek() == U'/') {
        // As at school, the obelus divides by the whole monomial after it: 6a2jb/3ab is 2a.
        skip();
        Values divisor = power();
        while (startsFactor() && !closing()) divisor = combine(divisor, power(), U'*');
        v = combine(v, divisor, U'/');
      } else if (startsFactor() && !closing()) {
        v = combine(v, power(), U'*');
      } else {
        return v;
      }
    }
  }

  // A root or fraction mark that closes what is open.
  bool closing() const { return (peek() == U'r' && rootOpen_) || (peek() == U'k' && fracOpen_); }

  Values power() {
    Values v = primary();
    if (i_ + 1 < s_.size() && s_[i_ + 1] == U'j' && s_[i_] >= U'2' && s_[i_] <= U'4') {
      int n = static_cast<int>(s_[i_] - U'0');
      i_ += 2;
      for (double& x : v) x = std::pow(x, n);
    }
    return v;
  }

  Values primary() {
    char32_t c = peek();
    if (c == U'(') {
      skip();
      Values v = sum();
      if (peek() != U')') failed_ = true;
      skip();
      return v;
    }
    if (c == U'r' && !rootOpen_) {
      skip();
      rootOpen_ = true;
      Values v = sum();
      rootOpen_ = false;
      if (peek() != U'r') failed_ = true;
      skip();
      for (double& x : v) x = std::sqrt(x);
      return v;
    }
    if (c == U'k' && !fracOpen_) {
      skip();
      fracOpen_ = true;
      Values den = sum();
      if (peek() != U'k') failed_ = true;
      skip();
      Values numerator = sum();
      fracOpen_ = false;
      if (peek() != U'k') failed_ = true;
      skip();
      return combine(numerator, den, U'/');
    }
    if (auto v = vars_.find(c); v != vars_.end()) {
      skip();
      return {v->second};
    }
    std::string digits;
    while (i_ < s_.size() && ((s_[i_] >= U'0' && s_[i_] <= U'9') || s_[i_] == U'.')) {
      // A digit followed by j raises what stands before it.
      if (!digits.empty() && i_ + 1 < s_.size() && s_[i_ + 1] == U'j') break;
      digits += static_cast<char>(s_[i_++]);
    }
    if (digits.empty()) {
      failed_ = true;
      skip();
      return {0};
    }
    return {std::stod(digits)};
  }

  Text s_;
  std::size_t i_ = 0;
  Assignment vars_;
  bool rootOpen_ = false, fracOpen_ = false, failed_ = false;
};

bool isRelation(char32_t c) {
  return c == U'=' || c == U'<' || c == U'>' || c == U'n' || c == U'm';
}

struct Relation {
  Text left, right;
  char32_t op = 0;
};

std::optional<Relation> relation(const Text& line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (isRelation(line[i])) return Relation{line.substr(0, i), line.substr(i + 1), line[i]};
  return std::nullopt;
}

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

std::optional<Values> evaluate(const Text& code, const Assignment& vars) {
  Evaluator e(code, vars);
  auto v = e.expression();
  if (!v || !e.atEnd()) return std::nullopt;
  return v;
}

bool holds(double l, double r, char32_t op) {
  constexpr double eps = 1e-9;
  switch (op) {
    case U'=':
      return std::fabs(l - r) < eps;
    case U'<':
      return l < r - eps;
    case U'>':
      return l > r + eps;
    case U'n':
      return l < r + eps;
    case U'm':
      return l > r - eps;
  }
  return false;
}

// Whether every line of the body holds under the assignment; nullopt when it can't be computed.
std::optional<bool> bodyHolds(const std::vector<Text>& lines, const Assignment& vars) {
  for (const Text& line : lines) {
    auto rel = relation(line);
    if (!rel) return std::nullopt;
    auto l = evaluate(rel->left, vars), r = evaluate(rel->right, vars);
    if (!l || !r || l->size() != 1 || r->size() != 1) return std::nullopt;
    if (!holds((*l)[0], (*r)[0], rel->op)) return false;
  }
  return true;
}

// The answer is true of the problem's formula: an expression of equal value, solutions that
// satisfy the equations, or an inequality that holds exactly where the problem's does. Answers
// of other shapes (a formula body the checker can't read) are reported as failures too.
std::string checkMath(const Text& body, const Text& answer) {
  const Assignment samples[] = {
      {{U'x', 1.3}, {U'y', -0.7}, {U'a', 2.1}, {U'b', 0.4}, {U'c', 0.9}},
      {{U'x', -2.6}, {U'y', 1.9}, {U'a', -1.2}, {U'b', 3.3}, {U'c', -1.7}}};
  const std::vector<Text> bodyLines = split(body, U'[');
  if (!relation(body)) {
    for (const auto& vars : samples) {
      auto b = evaluate(body, vars), a = evaluate(answer, vars);
      if (!b || !a) return "can't be computed";
      if (b->size() != 1 || a->size() != 1 || std::fabs((*b)[0] - (*a)[0]) > 1e-9)
        return "values differ";
    }
    return "";
  }
  // A formula solved for one letter in terms of the others holds at every sample of the others.
  if (auto rel = relation(answer); rel && rel->op == U'=' && rel->left.size() == 1 &&
                                   answer.find(U'[') == Text::npos &&
                                   std::any_of(rel->right.begin(), rel->right.end(),
                                               [&](char32_t c) { return samples[0].count(c); })) {
    for (Assignment vars : samples) {
      vars.erase(rel->left[0]);
      auto v = evaluate(rel->right, vars);
      if (!v || v->size() != 1) return "the solution can't be computed";
      vars[rel->left[0]] = (*v)[0];
      auto ok = bodyHolds(bodyLines, vars);
      if (!ok) return "the problem can't be computed";
      if (!*ok) return "the solved formula does not satisfy the problem";
    }
    return "";
  }
  // Each answer line is a letter, a relation and its values.
  std::vector<std::pair<char32_t, Values>> given;
  char32_t op = U'=';
  for (const Text& line : split(answer, U'[')) {
    auto rel = relation(line);
    if (!rel || rel->left.size() != 1) return "the answer is no solution";
    op = rel->op;
    Values all;
    for (const Text& piece : split(rel->right, U',')) {
      auto v = evaluate(piece, {});
      if (!v) return "the solution can't be computed";
      all.insert(all.end(), v->begin(), v->end());
    }
    given.push_back({rel->left[0], all});
  }
  if (op == U'=') {
    std::vector<Assignment> assignments(1);
    for (const auto& [letter, values] : given) {
      std::vector<Assignment> next;
      for (const auto& a : assignments)
        for (double v : values) {
          Assignment b = a;
          b[letter] = v;
          next.push_back(b);
        }
      assignments = next;
    }
    for (const auto& a : assignments) {
      auto ok = bodyHolds(bodyLines, a);
      if (!ok) return "the problem can't be computed";
      if (!*ok) return "a solution does not satisfy the problem";
    }
    return "";
  }
  if (given.size() != 1 || given[0].second.size() != 1) return "an inequality of one bound";
  const double bound = given[0].second[0];
  for (double d : {-1.5, -0.5, 0.0, 0.5, 1.5}) {
    Assignment a{{given[0].first, bound + d}};
    auto ok = bodyHolds(bodyLines, a);
    if (!ok) return "the problem can't be computed";
    if (*ok != holds(bound + d, bound, op)) return "the inequality differs";
  }
  return "";
}

// "a=2、b=-3のとき、..." in the first part names the values at which the formula is worked out.
std::optional<Assignment> namedValues(const Text& head) {
  const std::size_t end = head.find(U"のとき");
  if (end == Text::npos) return std::nullopt;
  Assignment vars;
  for (const Text& piece : split(head.substr(0, end), U'、')) {
    auto rel = relation(piece);
    if (!rel || rel->op != U'=' || rel->left.size() != 1) return std::nullopt;
    auto v = evaluate(rel->right, {});
    if (!v || v->size() != 1) return std::nullopt;
    vars[rel->left[0]] = (*v)[0];
  }
  return vars;
}

// The answer is the value of the formula at the named values.
std::string checkValue(const Text& body, const Assignment& vars, const Text& answer) {
  auto b = evaluate(body, vars), a = evaluate(answer, {});
  if (!b || !a) return "can't be computed";
  if (b->size() != 1 || a->size() != 1 || std::fabs((*b)[0] - (*a)[0]) > 1e-9)
    return "values differ";
  return "";
}

struct Typed {
  bool refused = false;
  Text code;
};

// Types the code key by key into a fresh answer box (or problem box) and ends it.
Typed type(const Text& code, int target) {
  base::Picture pracg1(369, 49), pracg2(369, 81), kaitouw(281, 89), strip(303, 19);
  std::array<std::int32_t, 41> sheetX{}, sheetY{};
  formula::FormulaBoxes boxes{&pracg1, &pracg2, &kaitouw, &strip, &sheetX, &sheetY, nullptr};
  formula::FormulaState state;
  Typed out;
  for (char32_t c : code) {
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
            EXPECT_EQ(values ? checkValue(problem, *values, code) : checkMath(problem, code), "")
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
