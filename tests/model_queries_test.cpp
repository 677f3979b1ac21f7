// The questions the problem generators ask the checker's model command of a code or a text, so
// that they read no answer code themselves: the polynomial a code stands for, its columns in the
// answer box, the shape of a problem's part. Each is answered by the game's own reader.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "answers/answers.h"
#include "answers/readable_text.h"
#include "checker/model_command.h"

namespace {

// A polynomial answer as a map from the powers of x,y,a,b,c to the coefficient, whatever order
// the terms come in; anything else as it stands.
std::map<std::string, std::string> termsOf(const std::string& answer) {
  std::map<std::string, std::string> terms;
  std::istringstream in(answer.substr(answer.find(':') + 1));
  std::string term;
  while (in >> term) terms[term.substr(term.find('@') + 1)] = term.substr(0, term.find('@'));
  return terms;
}

TEST(ModelQueries, APolynomialIsMultipliedOutByTheGamesReader) {
  const struct {
    const char* code;
    std::map<std::string, std::string> terms;
  } cases[] = {
      {"(x+1)2j-k2k1kx", {{"2,0,0,0,0", "1"}, {"1,0,0,0,0", "3/2"}, {"0,0,0,0,0", "1"}}},
      {"0.5a-k4k2k", {{"0,0,1,0,0", "1/2"}, {"0,0,0,0,0", "-1/2"}}},
      {"-3bc2j*(-2)", {{"0,0,0,1,2", "6"}}},
      {"(2x-y)(2x+y)/4", {{"2,0,0,0,0", "1"}, {"0,2,0,0,0", "-1/4"}}},
      {"x/(3-1)", {{"1,0,0,0,0", "1/2"}}},
      {"+x-x", {}},  // zero has no term
  };
  for (const auto& c : cases) {
    const std::string answer = checker::weighLine(std::string("polynomial\t") + c.code);
    ASSERT_EQ(answer.rfind("polynomial:", 0), 0u) << c.code << ": " << answer;
    EXPECT_EQ(termsOf(answer), c.terms) << c.code << ": " << answer;
  }
}

TEST(ModelQueries, WhatHasNoPolynomialOrIsNoCodeIsAnError) {
  const struct {
    const char *code, *answer;
  } cases[] = {
      // The obelus divides by the whole monomial, which is no number, even where it cancels.
      {"6a2jb/3ab", "error: no polynomial with rational coefficients"},
      {"x2j/x", "error: no polynomial with rational coefficients"},
      {"k0k1k", "error: no polynomial with rational coefficients"},
      {"x/(2-2)", "error: no polynomial with rational coefficients"},
      {"r4r", "error: no polynomial with rational coefficients"},  // even a root of a square
      {"p3", "error: no polynomial with rational coefficients"},
      {"x=3", "error: no polynomial with rational coefficients"},
      {"2q3", "error: no polynomial with rational coefficients"},  // q is a comma: a list
      {"x+", "error: column 3: the code ends where a term is expected"},
      {"0.(5*2)", "error: column 1: a malformed number"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checker::weighLine(std::string("polynomial\t") + c.code), c.answer) << c.code;
}

TEST(ModelQueries, ColumnsAndShapesAsTheBoxAndTheCheckerHaveThem) {
  const struct {
    const char *line, *answer;
  } cases[] = {
      {"columns\tx2j+3", "columns: 4"},         // a raised digit takes one column, its mark none
      {"columns\tk12k1k", "columns: 3"},        // a fraction its wider part and one beside it
      {"columns\tx=k2k1pr5rk", "columns: 7"},   // a root its sign and what is under it
      {"columns\t(x+1)*k3k-2k", "columns: 9"},  // brackets, ×, a minus in a numerator
      {"columns\tx=2[y=k3k10k", "columns: 5"},  // a brace its wider line
      {"columns\tx=1q-3", "columns: 6"},        // q is a comma
      {"columns\tk3k1", "error: column 1: the fraction is not closed"},
      {"shape formula\tx=2q3", "shape: x=#q#"},  // a formula as the file holds it
      {"shape formula\t3r12r-5x", "shape: r#rx"},
      {"shape text\t五角形の内角の和は何度？", "shape: #角形の内角の和は何度？"},
      {"shape text\t１２個のうち3 個 ", "shape: #個のうち# 個 "},  // the text kept to its end
  };
  for (const auto& c : cases) EXPECT_EQ(checker::weighLine(c.line), c.answer) << c.line;
}

// The generators' polynomial, the teacher's readable text and the judge's weighing take a code from
// the one reader, so they agree on what it says even where a scan of its own would part from them.
TEST(ModelQueries, ThePolynomialTheTextAndTheJudgeReadOneTree) {
  const struct {
    const char32_t* code;
    const char32_t* shown;
    const char* polynomial;
    const char32_t* equal;  // a code of the same value, as the judge weighs it
  } cases[] = {
      // The obelus divides by the whole monomial after it: 2a, which is no division by a number.
      {U"6a2jb/3ab", U"6a²b÷3ab", "error: no polynomial with rational coefficients", U"2a"},
      // Only the digit before the power mark is raised: 1 squared, then times 5.
      {U"12j5", U"1²5", "polynomial: 5@0,0,0,0,0", U"5"},
      // A fraction's parts are the denominator first: 2/3 of x, not 3/2.
      {U"k3k2kx", U"2/3x", "polynomial: 2/3@1,0,0,0,0", U"k3k2xk"},
      // A decimal with nothing after its point is no number (0. times 10 was 0 to a scan).
      {U"0.(5*2)", U"0.(5×2)", "error: column 1: a malformed number", nullptr},
  };
  for (const auto& c : cases) {
    const std::string code = base::toUtf8(c.code);
    EXPECT_EQ(base::toUtf8(answers::readableAnswer(c.code)), base::toUtf8(c.shown)) << code;
    EXPECT_EQ(checker::weighLine("polynomial\t" + code), c.polynomial) << code;
    if (c.equal) {
      EXPECT_TRUE(answers::equalInValue(c.code, c.equal)) << code;
    }
  }
}

TEST(ModelQueries, AModelLineIsStillWeighedBesideTheQuestions) {
  std::istringstream in("columns\tx\nsolve 2x=6\tx=3\nshape text\t3\n");
  std::ostringstream out;
  checker::weighLines(in, out);
  EXPECT_EQ(out.str(), "columns: 1\nright\nshape: #\n");
}

}  // namespace
