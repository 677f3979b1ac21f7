// The world check of the events' data: chest rows, monster chests and the talk mark-up.
#include <gtest/gtest.h>

#include "field_fixture.h"
#include "maps/world_check.h"
#include "support/install.h"

namespace {

using field_fixture::Map;

// Each case puts one fault into a fixture map and names the exact text the check must report. Row
// 2 of the chest table decides the first two: "1,10,0" alone has no such row, and "9,0,0" as row 2
// makes a monster chest, which is refused once monster slot 4 is 0.
TEST(EventsWorldTest, TheCheckFindsBrokenChestsAndTalk) {
  struct Case {
    std::string name;
    std::function<void(Map&)> breakIt;
    std::string takara;
    std::string problem;
  } cases[] = {
      {"a chest without a row", [](Map&) {}, "1,10,0\n",
       "MAP1/MAP61.DAT: chest 2 at (3, 3) has no row in DATA1/TAKARA0.DAT"},
      {"a monster chest with a slot empty",
       [](Map& m) { m.monsters = "1,\"1\",\"2\",\"3\",\"0\""; }, "1,10,0\n9,0,0\n",
       "MAP1/MAP61.DAT: chest 2 at (3, 3) is a monster chest on a map without four monsters"},
      {"a question without its replies",
       [](Map& m) {
         m.people.push_back({"5", "?いい？", "はい", {{8, 8}}});
       },
       "1,10,0\n9,0,0\n", "MAP1/MAP61.DAT: person 1's question needs \"yes+no\" as its text 2"},
      {"a condition without its pages",
       [](Map& m) {
         // The leading slash makes the text a condition, but AB has no plus sign to part its two
         // pages; C+D is well formed.
         m.people.push_back({"5", "/50/1/AB", "C+D", {{8, 8}}});
       },
       "1,10,0\n9,0,0\n", "MAP1/MAP61.DAT: person 1 needs \"/N1/N2/A1+A2\" and \"B1+B2\""},
      {"a trader without its offer",
       [](Map& m) {
         m.people.push_back({"12", "100+12", "C+D", {{8, 8}}});
       },
       "1,10,0\n9,0,0\n",
       "MAP1/MAP61.DAT: person 1, a trader, needs \"N1/N2/A1+A2\" and \"B1+B2\""},
  };
  for (const auto& c : cases) {
    testing_support::TempInstall install;
    Map m;
    c.breakIt(m);
    std::string file = m.text();
    // The fixture writes six empty chest records; the first names chest 2 at (3, 3).
    file.replace(file.find("\n0,0,0\n"), 7, "\n3,3,2\n");
    install.writeData("MAP1/MAP61.DAT", file);
    install.writeData("DATA1/TAKARA0.DAT", c.takara);
    auto problems = maps::checkWorld(install.dir());
    // Looks for the one message among all those reported, so other findings about the installation
    // do not fail the case.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
        << c.name << ":\n"
        << testing::PrintToString(problems);
  }
}

}  // namespace
