// Readable text a teacher types becomes the answer code the keypad would type.
#include <gtest/gtest.h>

#include "answers/answers.h"
#include "answers/code_from_readable.h"
#include "answers/readable_text.h"

namespace {

using base::Text;

TEST(CodeFromReadable, TheTeachersWaysOfWritingAFormulaGiveItsCode) {
  const std::pair<Text, Text> cases[] = {
      {U"3/4", U"k4k3k"},  // the denominator is typed first
      {U"√2", U"r2r"},
      {U"x^2", U"x2j"},
      {U"x²-3x+2=0", U"x2j-3x+2=0"},
      {U"3x/(2y)", U"k2yk3xk"},
      {U"(-3±√13)/2", U"k2k-3pr13rk"},
      {U"√(x+1)", U"rx+1r"},
      {U"x<=12", U"xn12"},
      {U"x≧12", U"xm12"},
      {U"8x²÷2x", U"8x2j/2x"},
      {U"(-6)×(-3)", U"(-6)*(-3)"},
      {U"x=1,x=2", U"x=1,x=2"},
      {U"2x+y=2，x+3y=11", U"2x+y=2[x+3y=11"},
      {U"ｘ＝－３", U"x=-3"},
      {U"1/√5", U"kr5rk1k"},
      {U"x/2+y/3=2", U"k2kxk+k3kyk=2"},
      {U"1/2/3", U"k3kk2k1kk"},
  };
  for (const auto& [text, code] : cases)
    EXPECT_EQ(answers::codeFromReadable(text), code) << base::toUtf8(text);
}

// The text the game shows of a code reads back as that code's form.
TEST(CodeFromReadable, TheReadableTextOfACodeGivesTheCodeBack) {
  for (const Text code : {U"x=k2k-3pr13rk", U"kx+1k3k", U"(-3)2j", U"3r2r+4r2r", U"x=pr5r",
                          U"2x+y=2[x+3y=11", U"a5j", U"-k4k3k", U"k3kr2rk", U"x=4,x=-10"}) {
    const Text back = answers::codeFromReadable(answers::readableAnswer(code));
    EXPECT_TRUE(answers::sameForm(back, code))
        << base::toUtf8(code) << " -> " << base::toUtf8(answers::readableAnswer(code)) << " -> "
        << base::toUtf8(back);
  }
}

}  // namespace
