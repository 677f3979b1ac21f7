// Answers read as mathematics: the reader of answer codes and its faults, the same form up to the
// reorderings the judge allows and no further, and exact weighing by value.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "answers/answers.h"
#include "base/records.h"
#include "battle/monster_file.h"
#include "world/problem_tables.h"

namespace {

using answers::Kind;
using answers::Truth;
using base::Text;

// Reads a code that is meant to be well formed. A fault is recorded as a non-fatal failure with
// the reader's English message, and an empty Node comes back in place of the missing tree, so the
// calling test goes on with its next case. Codes that are meant to fail must go through
// answers::read directly.
answers::Node tree(const Text& code) {
  answers::Parsed p = answers::read(code);
  EXPECT_TRUE(p) << base::toUtf8(code) << ": " << p.error.english;
  return p ? *p.tree : answers::Node{};
}

// The kinds of a tree, parent before children, as "relation(letter,negative(fraction(...)))".
std::string shape(const answers::Node& n) {
  // Indexed by the numeric value of Kind, so the names must stand in the order of that
  // enumeration. A kind added in the middle there needs its name at the same place here, or every
  // later kind is printed under a wrong name.
  static const char* names[] = {"number",  "letter",   "negative", "plusMinus", "positive", "sum",
                                "product", "times",    "quotient", "fraction",  "root",     "power",
                                "group",   "relation", "list",     "brace"};
  std::string out = names[static_cast<int>(n.kind)];
  // A leaf prints its bare name without parentheses: "12" gives "number", not "number()".
  if (n.children.empty()) return out;
  out += "(";
  for (std::size_t i = 0; i < n.children.size(); ++i) out += (i ? "," : "") + shape(n.children[i]);
  return out + ")";
}

// Each code is tested twice: its tree must have the expected shape, and codeOf must write that
// tree back to the very same code. The second check catches what the shape leaves out, such as the
// digits of a number or which letter was read.
TEST(AnswerReader, ReadsEveryShapeOfTheKeypad) {
  const struct {
    // In these codes r...r encloses a root, j raises the digit before it, p is plus or minus, and
    // k...k...k is a fraction with the denominator written first. So k3k-2k is -2 over 3, while
    // its shape names the numerator first: fraction(negative(number),number).
    const char32_t* code;
    const char* shape;
  } cases[] = {
      {U"12", "number"},
      {U"-0.5", "negative(number)"},
      {U"2x-10", "sum(product(number,letter),negative(number))"},
      {U"x=1pr2r", "relation(letter,sum(number,plusMinus(root(number))))"},
      {U"k3k-2k", "fraction(negative(number),number)"},
      {U"x2j", "power(letter,number)"},
      {U"-32j", "negative(power(number,number))"},
      {U"102j", "power(number,number)"},
      {U"(x+1)(x-1)", "product(group(sum(letter,number)),group(sum(letter,negative(number))))"},
      // The obelus divides by the whole monomial after it.
      {U"6a2jb/3ab",
       "quotient(product(number,power(letter,number),letter),product(number,letter,letter))"},
      {U"2*(-3)2j", "times(number,power(group(negative(number)),number))"},
      {U"x=2,3", "list(relation(letter,number),number)"},
      {U"x=2[y=3", "brace(relation(letter,number),relation(letter,number))"},
      {U"-1<x<3", "relation(negative(number),letter,number)"},
      {U"+3", "positive(number)"},
      {U"rk2k1kr", "root(fraction(number,number))"},
      {U"kr2rk1k", "fraction(number,root(number))"},
      {U"x=pr5r\r", "relation(letter,plusMinus(root(number)))"},
  };
  for (const auto& c : cases) {
    const answers::Node t = tree(c.code);
    EXPECT_EQ(shape(t), c.shape) << base::toUtf8(c.code);
    Text code = c.code;
    // The reader accepts a carriage return at the end, but codeOf does not write one, so it is
    // dropped before the comparison. The last case, "x=pr5r\r", depends on this.
    if (code.back() == U'\r') code.pop_back();
    EXPECT_EQ(answers::codeOf(t), code);
  }
  // Columns count from 1: in "x=2,3" the second solution, the 3, is the fifth character.
  EXPECT_EQ(tree(U"x=2,3").children[1].column, 5);
}

// The column is part of what is promised. A code that stops too early is faulted one past its end
// ("x=" at 3), an unclosed bracket, root or fraction at the mark that opens it ("(x+1" at 1), and
// a misplaced power mark at the j itself ("x5j" at 3).
TEST(AnswerReader, ACodeThatIsNoFormulaIsToldWithItsColumn) {
  const struct {
    const char32_t* code;
    int column;
    const char* english;
  } cases[] = {
      {U"", 1, "the code is empty"},
      {U"x = 3", 2, "' ' is not a character of the answer code"},
      {U"x=", 3, "the code ends where a term is expected"},
      {U"2+-3", 3, "a number, letter, bracket, root or fraction is expected here, not '-'"},
      {U"(x+1", 1, "the bracket is not closed"},
      {U"3x)", 3, "')' closes no bracket"},
      {U"r2", 1, "the root is not closed"},
      {U"k3k2", 1, "the fraction is not closed"},
      {U"x5j", 3, "the power mark must follow a raised 2, 3 or 4"},
      {U"2j", 2, "the power mark must follow a raised 2, 3 or 4"},
      {U"1..5", 1, "a malformed number"},
      {U"x=3z", 4, "'z' is not a character of the answer code"},
      {U"x=1[y=2[x=3", 8, "a second brace"},
      {U"x,", 3, "the code ends where a term is expected"},
  };
  for (const auto& c : cases) {
    const answers::Parsed p = answers::read(c.code);
    // Fatal on purpose: a code that reads without a fault has no error to compare in the lines
    // below.
    ASSERT_FALSE(p) << base::toUtf8(c.code);
    EXPECT_EQ(p.error.column, c.column) << base::toUtf8(c.code);
    EXPECT_EQ(p.error.english, c.english) << base::toUtf8(c.code);
    // The Japanese wording is not pinned down, only its presence, so it can be changed without
    // touching this table.
    EXPECT_FALSE(p.error.japanese.empty());
  }
}

// Runs the reader over the real monster files. Each formula and answer code found there must
// survive the way to a tree and back unchanged, which covers combinations the hand-written cases
// miss.
TEST(AnswerReader, ReadsEveryShippedFormulaAndAnswerBackToItsCode) {
  const std::filesystem::path data = std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "data";
  int read = 0;
  for (const char* dir : {"MON11", "MON12", "MON13"}) {
    // A directory that is absent is passed over here; the minimum count at the end is what notices
    // when too little was read.
    if (!std::filesystem::exists(data / dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(data / dir)) {
      // Fresh tables for each file, so that no code of the previous file is left in slot 1 and
      // counted again.
      world::ProblemTables t;
      base::RecordReader in =
          base::RecordReader::open(entry.path().parent_path(), entry.path().filename().string());
      battle::readMonsterRecords(t, 1, in);
      for (int p = 1; p <= 10; ++p) {
        std::vector<Text> codes;
        // Only entry [1], the formula form, is an answer code; entry [2] holds plain text, which
        // the reader would refuse. Empty formulas are left out, because the reader faults an empty
        // code and back() below needs at least one character.
        for (const Text& formula : {t.problemHead[1][p][1], t.problemBody[1][p][1]})
          if (!formula.empty()) codes.push_back(formula);
        // Entries count from 1 and the loop ends before entry answerCount itself: with a count of
        // 4, the codes 1 to 3 are taken.
        for (int e = 1; e < t.answerCount[1][p]; ++e) codes.push_back(t.answerCode[1][p][e]);
        // Taken by value, because the carriage return is cut off the copy.
        for (Text code : codes) {
          if (code.back() == U'\r') code.pop_back();
          // The trace also covers the failures reported inside tree(), which by themselves would
          // not say which file and problem the code came from.
          SCOPED_TRACE(std::string(dir) + "/" + entry.path().filename().string() + " #" +
                       std::to_string(p) + " " + base::toUtf8(code));
          EXPECT_EQ(answers::codeOf(tree(code)), code);
          ++read;
        }
      }
    }
  }
  // Without this floor the test would pass when the loops found no files or no codes at all.
  EXPECT_GE(read, 3000);
}

TEST(SameForm, TakesExactlyTheReorderingsAsOne) {
  const struct {
    const char32_t *a, *b;
    bool same;
  } cases[] = {
      // Terms and factors, at every level, and brackets joined by associativity.
      {U"x2j+5x+6", U"6+5x+x2j", true},
      {U"-2xy+5y2j", U"5y2j-2xy", true},
      {U"(x+1)(x-1)", U"(-1+x)(1+x)", true},
      {U"2(x+7)(x-6)", U"(x-6)(x+7)2", true},
      {U"x+(y+c)", U"(x+y)+c", true},
      {U"a(bc)", U"abc", true},
      {U"r3+xr", U"rx+3r", true},
      {U"k3kx+1k", U"k3k1+xk", true},
      // Sides of a relation, turned.
      {U"x=3", U"3=x", true},
      {U"x<3", U"3>x", true},
      {U"xn3", U"3mx", true},
      {U"-1<x<3", U"3>x>-1", true},
      {U"x<3", U"x>3", false},
      {U"x<3", U"3<x", false},
      // Solutions and lines.
      {U"x=2,3", U"x=3,2", true},
      {U"x=2,3", U"x=3,x=2", true},
      {U"x=1[y=4", U"y=4[x=1", true},
      {U"x=2,3", U"x=2", false},
      {U"x=2,2", U"x=2", false},
      {U"x=1,y=4", U"x=1[y=4", true},
      {U"x=1,y=4", U"y=4[x=1", true},
      {U"x=1,x=4", U"x=1[x=4", false},
      // Plus or minus.
      {U"x=pr5r", U"x=r5r,-r5r", true},
      {U"x=pr5r", U"-r5r=x,x=r5r", true},
      {U"x=1pr2r", U"x=1-r2r,1+r2r", true},
      {U"x=pr5r", U"x=r5r", false},
      {U"x=pr5r", U"x=mr5r", false},
      // A minus sign before a fraction or on one of its parts.
      {U"-k3k2k", U"k3k-2k", true},
      {U"-k3k2k", U"k-3k2k", true},
      {U"-k2k3kx", U"k2k-3kx", true},
      {U"-k3k2k", U"k-3k-2k", false},
      {U"k3k2k", U"-k-3k2k", false},
      {U"-k3kx+1k", U"k3k-x-1k", false},
      {U"-k8k5x-15k", U"k8k-(5x-15)k", true},
      {U"-k8k(5x-15)k", U"k8k-(5x-15)k", true},
      {U"-k8k5x-15k", U"k8k-5x+15k", false},
      {U"-k8k5x-15k", U"k8k(-5x+15)k", false},
      // A fraction's coefficient before the letter or in the numerator.
      {U"k6k19kx", U"k6k19xk", true},
      {U"-k6k41ka", U"k6k-41ak", true},
      {U"k2k1kx", U"k2kxk", true},
      {U"k3k2k(x+1)", U"k3k2(x+1)k", true},
      {U"k2k1kr3r", U"k2kr3rk", true},
      {U"(k2k1k)x", U"k2kxk", true},
      {U"k2k1kx", U"k2k1xk", false},
      {U"k4k2kx", U"k2kxk", false},
      // Nothing else.
      {U"k2k1k", U"k4k2k", false},
      {U"2r3r", U"r12r", false},
      {U"x2j+5x+6", U"(x+2)(x+3)", false},
      {U"x-(y+c)", U"x-y-c", false},
      {U"2(3x)", U"6x", false},
      {U"a+b", U"(a+b)", true},
      {U"x=(7)", U"x=7", true},
      {U"y=2x+(3)", U"y=2x+3", true},
      {U"2(3)", U"6", false},
      {U"3", U"+3", true},
      {U"x=+7", U"x=7", true},
      {U"2x", U"2*x", true},
      {U"2*3", U"6", false},
      {U"6a2jb/3ab", U"3ab/6a2jb", false},
      {U"x2j", U"xx", false},
      {U"-(x-3)", U"-x+3", false},
      {U"-0.5", U"-k2k1k", false},
      // Codes that are no formula are the same only as the same text.
      {U"x==3", U"x==3", true},
      {U"x==3", U"3==x", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(answers::sameForm(Text(c.a), Text(c.b)), c.same)
        << base::toUtf8(c.a) << " / " << base::toUtf8(c.b);
}

// Here the written form no longer counts, only the value. What has no value is equal to nothing,
// not even to itself: "1/0" against "1/0" is false, and so is "x==2" against "x==2", although
// sameForm accepts identical unreadable texts.
TEST(EqualInValue, WeighsExactlyWithRadicalsAndBothSignsOfPlusOrMinus) {
  const struct {
    // Some rows worked out: r12r is the root of 4 times 3, so 2r3r; kr2rk1k is 1 over root 2, so
    // root 2 over 2. In "6/2x" the divisor is all of 2x, which gives 3 over x and not 3x. "-32j"
    // squares before it negates and gives -9, while "(-3)2j" gives 9.
    const char32_t *a, *b;
    bool equal;
  } cases[] = {
      {U"k4k2k", U"k2k1k", true},
      {U"0.5", U"k2k1k", true},
      {U"r12r", U"2r3r", true},
      {U"kr2rk1k", U"k2kr2rk", true},
      {U"kr3r-1k1k", U"k2kr3r+1k", true},
      {U"6a2jb/3ab", U"2a", true},
      {U"6/2x", U"kxk3k", true},
      {U"6/2x", U"3x", false},
      {U"(x+2)(x+3)", U"x2j+5x+6", true},
      {U"(x+2)(x+3)", U"x2j+5x+5", false},
      {U"-32j", U"-9", true},
      {U"(-3)2j", U"9", true},
      {U"x=k4k2k", U"k2k1k=x", true},
      {U"x<k4k2k", U"k2k1k>x", true},
      {U"x<k4k2k", U"x>k2k1k", false},
      {U"x=pr20r", U"x=2r5r,-2r5r", true},
      {U"x=pr20r", U"x=2r5r", false},
      {U"x=2[y=k2k6k", U"y=3[x=2", true},
      {U"x=2", U"2", false},
      {U"1/0", U"1/0", false},
      {U"x==2", U"x==2", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(answers::equalInValue(Text(c.a), Text(c.b)), c.equal)
        << base::toUtf8(c.a) << " / " << base::toUtf8(c.b);
}

// The result has three values. Yes needs each real solution exactly once: for x2j-5x+6=0 the
// answers 2 alone, 2,2,3 and 2,3,4 are all no, while the double root of x2j-6x+9=0 is written
// once. Unknown means that the question cannot be decided, as for a problem that is no relation,
// and must not be taken for no.
TEST(SolutionSets, AnAnswerIsTheWholeSolutionSetOrNot) {
  const struct {
    // Two rows worked out: 0.3x-1.8>-0.5x-0.1 becomes 0.8x>1.7, so x>17/8, written k8k17k. In
    // -2x>6 the division by -2 turns the sign and gives x<-3; the bound itself is excluded, so
    // xn-3 is no.
    const char32_t *problem, *answer;
    Truth expected;
  } cases[] = {
      {U"6x-7=2x+13", U"x=5", Truth::yes},
      {U"6x-7=2x+13", U"5=x", Truth::yes},
      {U"6x-7=2x+13", U"x=-5", Truth::no},
      {U"6x-7=2x+13", U"5", Truth::no},
      {U"x2j-5x+6=0", U"x=3,2", Truth::yes},
      {U"x2j-5x+6=0", U"x=2", Truth::no},
      {U"x2j-5x+6=0", U"x=2,2,3", Truth::no},
      {U"x2j-5x+6=0", U"x=2,3,4", Truth::no},
      {U"x2j-6x+9=0", U"x=3", Truth::yes},
      {U"x2j=48", U"x=p4r3r", Truth::yes},
      {U"x2j=48", U"x=4r3r", Truth::no},
      {U"x2j+3x+1=0", U"x=k2k-3pr5rk", Truth::yes},
      {U"x3j-x=0", U"x=0,1,-1", Truth::yes},
      {U"x3j-x=0", U"x=0,1", Truth::no},
      {U"(x2j+1)(x-2)=0", U"x=2", Truth::yes},
      {U"k4kx2jk=x+3", U"x=6,-2", Truth::yes},
      {U"-x-6y=-25[5x+y=9", U"y=4[x=1", Truth::yes},
      {U"-x-6y=-25[5x+y=9", U"x=4[y=1", Truth::no},
      {U"c=2(a-b)", U"a=k2kck+b", Truth::yes},
      {U"c=2(a-b)", U"a=k2kck-b", Truth::no},
      {U"3x+2y=6", U"y=-k2k3kx+3", Truth::yes},
      {U"0.3x-1.8>-0.5x-0.1", U"x>k8k17k", Truth::yes},
      {U"0.3x-1.8>-0.5x-0.1", U"k8k17k<x", Truth::yes},
      {U"0.3x-1.8>-0.5x-0.1", U"x<k8k17k", Truth::no},
      {U"-2x>6", U"x<-3", Truth::yes},
      {U"-2x>6", U"x>-3", Truth::no},
      {U"-2x>6", U"xn-3", Truth::no},
      {U"(x+3)(x+2)", U"x2j+5x+6", Truth::unknown},
      {U"x2j+y2j=1", U"x=1", Truth::no},
      {U"x2j=y", U"x=ryr", Truth::unknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(answers::isSolutionSet(tree(c.problem), tree(c.answer)), c.expected)
        << base::toUtf8(c.problem) << " : " << base::toUtf8(c.answer);
}

TEST(SolutionSets, SolutionsAreReadAndTriedOneByOne) {
  // One plus-or-minus stands for two solutions, and the plus comes first; the order is checked
  // along with the values.
  const auto s = answers::solutionsOf(tree(U"x=1pr2r"));
  ASSERT_TRUE(s);
  // Fatal, because at(0) and at(1) below need both entries.
  ASSERT_EQ(s->size(), 2u);
  EXPECT_EQ(s->at(0).at(U'x'), U"1+r2r");
  EXPECT_EQ(s->at(1).at(U'x'), U"1-r2r");
  const auto pair = answers::solutionsOf(tree(U"y=4[x=1"));
  ASSERT_TRUE(pair);
  // The two lines of a brace make one assignment that holds both letters, not two assignments of
  // one letter each.
  EXPECT_EQ(*pair, (std::vector<answers::Assignment>{{{U'x', U"1"}, {U'y', U"4"}}}));
  // An inequality has no list of single solutions, and a comma list that mixes letters does not
  // say which values belong together; both give nothing.
  EXPECT_FALSE(answers::solutionsOf(tree(U"x<3")));
  EXPECT_FALSE(answers::solutionsOf(tree(U"x=1,y=2,y=3")));

  // With x = 1-√2, x² is 3-2√2 and -2x is -2+2√2, so the left side is exactly 0. This only works
  // with exact radicals; with x = -1+√2 the sum is 4-4√2.
  EXPECT_EQ(answers::holdsAt(tree(U"x2j-2x-1=0"), {{U'x', U"1-r2r"}}), Truth::yes);
  EXPECT_EQ(answers::holdsAt(tree(U"x2j-2x-1=0"), {{U'x', U"-1+r2r"}}), Truth::no);
  EXPECT_EQ(answers::holdsAt(tree(U"-2x>6"), {{U'x', U"-4"}}), Truth::yes);
  // At x = -3 the left side is exactly 6, so > fails there, while the next line's m, which
  // includes equality, holds.
  EXPECT_EQ(answers::holdsAt(tree(U"-2x>6"), {{U'x', U"-3"}}), Truth::no);
  EXPECT_EQ(answers::holdsAt(tree(U"-2xm6"), {{U'x', U"-3"}}), Truth::yes);
  // The value of y is missing, so the relation is neither true nor false.
  EXPECT_EQ(answers::holdsAt(tree(U"x+y>0"), {{U'x', U"1"}}), Truth::unknown);
  // Each line of a system must hold: 3+2=5 and 3-2=1.
  EXPECT_EQ(answers::holdsAt(tree(U"x+y=5[x-y=1"), {{U'x', U"3"}, {U'y', U"2"}}), Truth::yes);
  // A value that makes a divisor zero is no solution, and no crash.
  EXPECT_EQ(answers::holdsAt(tree(U"6/x=1"), {{U'x', U"0"}}), Truth::no);
  EXPECT_EQ(answers::holdsAt(tree(U"kx-2k3k=1"), {{U'x', U"2"}}), Truth::no);
  // The same rule seen through isSolutionSet: a value at which the problem is undefined makes the
  // answer wrong, not undecided.
  EXPECT_EQ(answers::isSolutionSet(tree(U"6/x=1"), tree(U"x=0")), Truth::no);
}

// Finished means that no factor can be split further with integer coefficients, common numbers
// included: x2j-1 still splits and 2x+14 still contains a 2, but x2j+1 stays. A bare number, or
// factors with roots in them, give unknown and not no.
TEST(FullyFactored, AFactorisationIsFinishedOverTheIntegersOrNot) {
  const struct {
    const char32_t* expression;
    Truth expected;
  } cases[] = {
      {U"(x+2)(x+3)", Truth::yes},
      {U"2(x+7)(x-6)", Truth::yes},
      {U"(x2j+1)(x+1)(x-1)", Truth::yes},
      {U"(x-3)2j", Truth::yes},
      {U"-(x-1)(x+1)", Truth::yes},
      {U"x2j+1", Truth::yes},
      {U"(x+2y)(x-2y)", Truth::yes},
      {U"(x2j+1)(x2j-1)", Truth::no},
      {U"(2x+14)(x-6)", Truth::no},
      {U"2(x2j+x-42)", Truth::no},
      {U"x2j+5x+6", Truth::no},
      {U"12", Truth::unknown},
      {U"(x+r2r)(x-r2r)", Truth::unknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(answers::fullyFactored(tree(c.expression)), c.expected) << base::toUtf8(c.expression);
}

}  // namespace

// The equations of a story solved exactly, for the checker's models: the rational solutions, each
// once, or nothing where one of them cannot be had as a rational.
TEST(StorySolving, TheRationalSolutionsOfAnEquationInOneLetter) {
  // No value and an empty list mean different things. nullopt says the solver cannot give the
  // solutions in its exact forms, as for x3j-2=0; an empty list says it solved the equation and
  // nothing remains, as for x2j+1=0 or when the condition shuts out each solution. The letter 0 in
  // the nullopt rows is never compared.
  const struct {
    const char32_t *equation, *condition;  // no condition when empty
    std::optional<std::vector<Text>> values;
    char32_t letter;
  } cases[] = {
      {U"x(x+4)=60", U"", std::vector<Text>{U"-10", U"6"}, U'x'},
      {U"x(x+4)=60", U"x>0", std::vector<Text>{U"6"}, U'x'},
      {U"x(x+4)=60", U"x>10", std::vector<Text>{}, U'x'},
      {U"x(x+1)=72", U"0<x<100", std::vector<Text>{U"8"}, U'x'},
      {U"x2j-6x+9=0", U"", std::vector<Text>{U"3"}, U'x'},
      {U"(x-1)2j(x+2)=0", U"", std::vector<Text>{U"-2", U"1"}, U'x'},
      {U"2x2j-x-1=0", U"", std::vector<Text>{U"-k2k1k", U"1"}, U'x'},
      {U"0.3x-1.8=-0.5x-0.1", U"", std::vector<Text>{U"k8k17k"}, U'x'},
      {U"a2j=49", U"a<0", std::vector<Text>{U"-7"}, U'a'},
      {U"x2j+1=0", U"", std::vector<Text>{}, U'x'},
      {U"(x2j+1)(x-2)=0", U"", std::vector<Text>{U"2"}, U'x'},
      // A value that makes a divisor zero is no solution.
      {U"k4kx2jk=x+3", U"", std::vector<Text>{U"-2", U"6"}, U'x'},
      {U"kxk6k=x-1", U"", std::vector<Text>{U"-2", U"3"}, U'x'},
      {U"kx-1kx2j-1k=2", U"", std::vector<Text>{}, U'x'},
      {U"kx-2kx2j-4k=4", U"", std::vector<Text>{}, U'x'},
      // The pair p ± √q of a quadratic factor, with or without a rational root beside it.
      {U"x2j=2", U"", std::vector<Text>{U"-r2r", U"r2r"}, U'x'},
      {U"x2j=2", U"x>0", std::vector<Text>{U"r2r"}, U'x'},
      {U"x2j=2", U"x>5", std::vector<Text>{}, U'x'},
      {U"x2j-2x-1=0", U"", std::vector<Text>{U"1+r2r", U"1-r2r"}, U'x'},
      {U"2x2j-2x-1=0", U"x<0", std::vector<Text>{U"k2k1k-rk4k3kr"}, U'x'},
      {U"(x2j-3)(x-1)=0", U"", std::vector<Text>{U"-r3r", U"1", U"r3r"}, U'x'},
      // A factor of higher degree, two letters, no equation.
      {U"x3j-2=0", U"", std::nullopt, 0},
      {U"(x3j+x+1)(x-1)=0", U"", std::nullopt, 0},
      {U"x+y=5", U"", std::nullopt, 0},
      {U"x2j+5x+6", U"", std::nullopt, 0},
      {U"2x>6", U"", std::nullopt, 0},
      {U"3=3", U"", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.equation) + " if " + base::toUtf8(c.condition));
    const answers::Node equation = tree(c.equation);
    // The empty literal begins with the terminating zero, which is how a missing condition is
    // recognised. It must not go through tree(), since an empty code is a fault and would fail the
    // test.
    const answers::Node condition = *c.condition ? tree(c.condition) : answers::Node{};
    auto solved = answers::exactSolutions(equation, *c.condition ? &condition : nullptr);
    // Fatal, because both optionals are read below once they agree that there is a value.
    ASSERT_EQ(solved.has_value(), c.values.has_value());
    if (!solved) continue;
    EXPECT_EQ(solved->letter, c.letter);
    std::vector<Text> values = solved->values;
    // Sorted as text, not by size, so the solver may return any order but the expected lists must
    // be written in text order: "1+r2r" stands before "1-r2r" because + sorts before -. Duplicates
    // are kept, so a double root returned twice would fail.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, *c.values);
  }
}

// Unlike exactSolutions, this gives nothing both when there is no single solution and when the
// condition rejects it: x+y=23[2x+4y=76 has x=8, so x>10 leaves nullopt and not an empty
// assignment.
TEST(StorySolving, TheOneSolutionOfALinearSystem) {
  using answers::Assignment;
  const struct {
    // The equations may be joined by a brace or by a comma. Worked: twice x+y=23 taken from
    // 2x+4y=76 leaves 2y=30, so y=15 and x=8. For 2x+y=1 and x-y=1 the sum 3x=2 gives x=k3k2k, and
    // y is -k3k1k.
    const char32_t *system, *condition;
    std::optional<Assignment> solution;
  } cases[] = {
      {U"x+y=23[2x+4y=76", U"", Assignment{{U'x', U"8"}, {U'y', U"15"}}},
      {U"2x+4y=76[x+y=23", U"x>0", Assignment{{U'x', U"8"}, {U'y', U"15"}}},
      {U"x+y=23,2x+4y=76", U"", Assignment{{U'x', U"8"}, {U'y', U"15"}}},
      {U"2x+y=1[x-y=1", U"", Assignment{{U'x', U"k3k2k"}, {U'y', U"-k3k1k"}}},
      {U"a+b=10[a-b=4", U"", Assignment{{U'a', U"7"}, {U'b', U"3"}}},
      {U"x+y=23[2x+4y=76", U"x>10", std::nullopt},
      // Not one solution: dependent, inconsistent, too few equations, not linear.
      {U"x+y=1[2x+2y=2", U"", std::nullopt},
      {U"x+y=1[x+y=2", U"", std::nullopt},
      {U"x+y=1", U"", std::nullopt},
      {U"xy=6[x+y=5", U"", std::nullopt},
      {U"x2j+y=6[x+y=5", U"", std::nullopt},
      {U"x+y=5[x-y>1", U"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(base::toUtf8(c.system) + " if " + base::toUtf8(c.condition));
    const answers::Node condition = *c.condition ? tree(c.condition) : answers::Node{};
    EXPECT_EQ(answers::linearSystemSolution(tree(c.system), *c.condition ? &condition : nullptr),
              c.solution);
  }
}

// The value comes back as a code, so its spelling is tested too: 0.5x at 3 is k2k3k and not 1.5,
// and a negative fraction has its minus in front.
TEST(StorySolving, TheRationalValueOfAnExpressionAtASolution) {
  const struct {
    // Nothing comes back for an irrational value, a zero divisor, a letter without a value or a
    // relation. Whether a root is rational depends on the value put in: rxr gives 2 at x=4 and
    // nothing at x=2.
    const char32_t* expression;
    answers::Assignment at;
    std::optional<Text> value;
  } cases[] = {
      {U"x+1", {{U'x', U"8"}}, U"9"},           {U"x(x+4)", {{U'x', U"6"}}, U"60"},
      {U"k2kxk", {{U'x', U"3"}}, U"k2k3k"},     {U"2x-y", {{U'x', U"k2k1k"}, {U'y', U"3"}}, U"-2"},
      {U"-kxk1k", {{U'x', U"3"}}, U"-k3k1k"},   {U"0.5x", {{U'x', U"3"}}, U"k2k3k"},
      {U"rxr", {{U'x', U"2"}}, std::nullopt},   {U"rxr", {{U'x', U"4"}}, U"2"},
      {U"kxk1k", {{U'x', U"0"}}, std::nullopt}, {U"x+y", {{U'x', U"1"}}, std::nullopt},
      {U"x=2", {{U'x', U"2"}}, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(answers::rationalValueAt(tree(c.expression), c.at), c.value)
        << base::toUtf8(c.expression);
}
