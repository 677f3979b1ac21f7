// The game's weighing of answers by value, as the game has it: not linked in, but loaded from the
// module the first time an answer is weighed, so that GiNaC and CLN are not loaded at start-up.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "answers/answers.h"

namespace {

bool loaded(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(library) != std::string::npos) return true;
  return false;
}

TEST(WeighingModuleTest, TheMathsIsLoadedAtTheFirstWeighingAndWeighsAsLinkedIn) {
  // Reading and comparing written forms needs no maths library.
  EXPECT_TRUE(answers::sameForm(U"x=-k3k2k", U"-k3k2k=x"));
  EXPECT_FALSE(loaded("libginac")) << "GiNaC is loaded before any answer was weighed";
  EXPECT_FALSE(loaded("mirukadora-exact"));
  EXPECT_TRUE(answers::equalInValue(U"k4k2k", U"k2k1k"));
  EXPECT_TRUE(loaded("mirukadora-exact.so"));
  EXPECT_TRUE(loaded("libginac"));
  EXPECT_TRUE(answers::equalInValue(U"x=1pr2r", U"x=1+r2r,1-r2r"));
  EXPECT_FALSE(answers::equalInValue(U"2", U"3"));
  EXPECT_FALSE(answers::equalInValue(U"x=", U"3"));
}

}  // namespace
