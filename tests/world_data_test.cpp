// The shipped world: its maps are what the map compiler makes of maps/, and the world check finds
// nothing wrong with them; the check and the compiler catch what a map maker gets wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "field_fixture.h"
#include "maps/map_file.h"
#include "maps/world_check.h"
#include "support/install.h"

namespace {

namespace fs = std::filesystem;
using field_fixture::Map;

// Reads in binary so that the comparison below sees the exact bytes, line ends included. A file
// that cannot be opened comes back as an empty string, not as an error.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Runs the map compiler; answers its exit status and what it wrote to stderr.
std::pair<int, std::string> mapc(const std::string& arguments) {
  // popen reads only standard output, so 2>&1 folds the error messages into it. The shell splits
  // the arguments at blanks, which is how callers hand over two paths in one string.
  std::string command = std::string(MIRUKADORA_MAPC) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  // pclose waits for the compiler to end and gives a wait status; WEXITSTATUS takes the exit code
  // out of it. The loop above has read to the end of the output first, so the compiler is not cut
  // off while writing.
  int status = pclose(pipe);
  return {WEXITSTATUS(status), output};
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// checkWorld answers one line of text per problem, so an empty list is the pass, and a failure
// prints the whole list.
TEST(WorldDataTest, TheShippedWorldPassesTheCheck) {
  auto problems = maps::checkWorld(fs::path(MIRUKADORA_SOURCE_DIR) / "data");
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The last master's hall: he stands there, no monster comes by chance, and slot 4 names his own
// monster, whose problem sets 6..10 are his five last problems.
TEST(WorldDataTest, TheLastMastersHallHoldsHimAndHisMonster) {
  const std::string dir = std::string(MIRUKADORA_SOURCE_DIR) + "/data/MAP1/";
  int halls = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    // Takes the number out of the file name: 7 is the three letters of MAP plus the four of .DAT.
    // MAP101.DAT has 10 characters, so substr(3, 3) gives 101. A name without digits there would
    // make stoi throw.
    const auto number = static_cast<world::I2>(std::stoi(name.substr(3, name.size() - 7)));
    world::GameState s;
    s.map = maps::loadMap(dir, number);
    bool master = false;
    // Person slots count from 1 to 4, and kind 8 in any of them marks the map as the hall.
    for (int i = 1; i <= 4; ++i) master = master || s.map.personKind[i] == 8;
    if (!master) continue;
    ++halls;
    EXPECT_NE(s.map.monstersOn, 1) << name;
    EXPECT_EQ(s.map.mapMonsters[4], 34) << name;
  }
  // Exactly one hall is also what proves that the two expectations in the loop ran; with no hall
  // found they would be skipped in silence.
  EXPECT_EQ(halls, 1);
}

// Compiles the sources into a temporary folder and compares the result with the shipped folder,
// first the set of file names, then the bytes of each file.
TEST(WorldDataTest, TheCommittedMapFilesAreWhatTheCompilerMakesOfTheSources) {
  testing_support::TempInstall out;
  fs::path made = out.dir() / "made";
  auto [status, errors] = mapc(std::string(MIRUKADORA_SOURCE_DIR) + "/maps " + made.string());
  // This must stop the test: after a failed run the made folder may not exist, and listing it
  // would throw.
  ASSERT_EQ(status, 0) << errors;
  fs::path shipped = fs::path(MIRUKADORA_SOURCE_DIR) / "data" / "MAP1";
  std::set<std::string> madeNames, shippedNames;
  for (const auto& e : fs::directory_iterator(made)) madeNames.insert(e.path().filename().string());
  for (const auto& e : fs::directory_iterator(shipped))
    shippedNames.insert(e.path().filename().string());
  // Comparing names as sets catches a shipped file without a source as well as a source never
  // compiled. It only expects, so the contents are still compared after a mismatch.
  EXPECT_EQ(madeNames, shippedNames) << "run the maps target";
  for (const auto& name : madeNames) {
    EXPECT_EQ(readFile(made / name), readFile(shipped / name)) << name << ": run the maps target";
  }
}

// Each case spoils a fresh temporary install in one way and gives the exact line the check must
// report for it.
TEST(WorldDataTest, TheCheckFindsWhatIsWrong) {
  struct Case {
    std::string name;
    std::function<void(testing_support::TempInstall&)> breakIt;
    std::string problem;
  } cases[] = {
      {"warp to a missing map",
       [](auto& i) {
         // A warp lists its own square, then the target map and square. The tile puts warp ground
         // under it; on plain code 0 the complaint would be about the ground, as in the third
         // case.
         Map m;
         m.tile(5, 5, "44");
         m.warps = {{5, 5, 99, 2, 2}};
         m.writeTo(i, 21);
       },
       "MAP1/MAP21.DAT: warp 1 at (5, 5) leads to map 99, which does not exist"},
      {"warp onto a wall",
       [](auto& i) {
         Map m;
         m.tile(5, 5, "107").tile(2, 2, "87");
         // The warp leads back into map 21 itself, so one written map is enough to test the target
         // square.
         m.warps = {{5, 5, 21, 2, 2}};
         m.writeTo(i, 21);
       },
       "MAP1/MAP21.DAT: warp 1 at (5, 5) leads to map 21 (2, 2), a wall"},
      {"warp on ordinary ground",
       [](auto& i) {
         Map m;
         m.warps = {{5, 5, 21, 2, 2}};
         m.writeTo(i, 21);
       },
       "MAP1/MAP21.DAT: warp 1 at (5, 5) stands on tile code 0, which is not warp ground"},
      {"edge to map 0", [](auto& i) { Map().writeTo(i, 21); },
       "MAP1/MAP21.DAT: walking off the left edge at (1, 1) leads to map 0, which does not exist"},
      {"edge onto rough ground",
       [](auto& i) {
         Map a;
         // Leaving to the right keeps the row, so (20, 6) arrives at (1, 6), the rough square set
         // below. Map 22 points back so that the pair is joined both ways.
         a.right = 22;
         a.writeTo(i, 21);
         Map b;
         b.left = 21;
         b.tile(1, 6, "74");
         b.writeTo(i, 22);
       },
       "MAP1/MAP21.DAT: walking off the right edge at (20, 6) leads to map 22 (1, 6), rough ground "
       "the hero may not have crossed to"},
      {"edge exit onto a route",
       [](auto& i) {
         Map a;
         a.right = 22;
         // A fixed exit square replaces the usual arrival: row 1 would lead to (1, 1), but here it
         // leads to (4, 4), where the person of map 22 stands.
         a.exitX = 4, a.exitY = 4;
         a.writeTo(i, 21);
         Map b;
         b.people = {{"3", "", "", {{4, 4}}}};
         b.writeTo(i, 22);
       },
       "MAP1/MAP21.DAT: walking off the right edge at (20, 1) leads to map 22 (4, 4), on a "
       "person's route"},
      {"route over a wall",
       [](auto& i) {
         Map m;
         m.tile(6, 6, "84");
         m.people = {{"3", "", "", {{5, 6}, {6, 6}}}};
         m.writeTo(i, 21);
       },
       "MAP1/MAP21.DAT: person 1's route point 2 (6, 6) is not free ground"},
      {"routes crossing",
       [](auto& i) {
         Map m;
         // The two routes start apart and share only their second point, so the whole route has to
         // be compared, not just the first square.
         m.people = {{"3", "", "", {{5, 6}, {6, 6}}}, {"4", "", "", {{6, 7}, {6, 6}}}};
         m.writeTo(i, 21);
       },
       "MAP1/MAP21.DAT: person 2's route crosses person 1's at (6, 6)"},
      {"a kind without a picture",
       [](auto& i) {
         Map m;
         // 19 is one past the last kind. Loading already refuses it, which is why this problem
         // names a line of the file.
         m.people = {{"19", "", "", {{5, 6}}}};
         m.writeTo(i, 21);
       },
       "MAP1/MAP21.DAT line 27: expected a person kind from 1 to 18 (or 0 for none) in person "
       "entry "
       "1, found \"19\""},
      {"a code without a picture",
       [](auto& i) {
         Map m;
         m.tile(3, 4, "55");
         m.writeTo(i, 21);
       },
       "MAP1/MAP21.DAT: square (3, 4) has tile code 55, which has no picture"},
      {"a village whose waking square is taken",
       [](auto& i) {
         Map m;
         m.people = {{"3", "", "", {{19, 6}}}};
         m.writeTo(i, 150);
       },
       "MAP1/MAP150.DAT: square (19, 6), where a defeated hero wakes, is not free ground"},
      {"the master's monster met by walking",
       [](auto& i) {
         Map m;
         m.monsters = "1,\"30\",\"31\",\"32\",\"34\"";
         m.writeTo(i, 21);
       },
       "MAP1/MAP21.DAT: monster 34, the last master's own, can be met here by walking"},
      {"the master's monster in a chest",
       [](auto& i) {
         Map m;
         // The leading 0 turns off meetings by walking, unlike the case above, so monster 34 can
         // only come out of the chest.
         m.monsters = "0,\"32\",\"33\",\"33\",\"34\"";
         m.chests = {{4, 4, 1}};
         m.writeTo(i, 21);
         i.writeData("DATA1/TAKARA0.DAT", "9,0,0");
       },
       "MAP1/MAP21.DAT: monster 34, the last master's own, can be met here in a monster chest"},
      {"a sign asked to say the ending",
       [](auto& i) {
         Map m;
         m.people = {{"1", "宿", "10", {{2, 2}}},
                     {"6", "看板", "です", {{4, 2}}},
                     {"3", "村人", "です", {{6, 2}}}};
         m.store = {"2", "", "", {{3, 2}}};
         m.writeTo(i, 101);
       },
       "MAP1/MAP101.DAT: person 3 is a sign, which keeps its own text: row 3 of DATA1/MESSAGE.DAT "
       "is never said"},
      {"a map that does not load", [](auto& i) { i.writeData("MAP1/MAP21.DAT", "1,2,3"); },
       "MAP1/MAP21.DAT line 1: expected the neighbours (4 fields), found 3"},
      {"a start on a wall",
       [](auto& i) {
         // The start comes from SAVE0.DAT, which stays as the install has it; the case puts a wall
         // under that square instead.
         Map m;
         m.tile(10, 10, "84");
         m.writeTo(i, 101);
       },
       "DATA1/SAVE0.DAT: the new adventure starts on map 101 (10, 10), a wall"},
  };
  for (const auto& c : cases) {
    testing_support::TempInstall install;
    c.breakIt(install);
    auto problems = maps::checkWorld(install.dir());
    // Looks for the line anywhere in the list, since one spoiled map can raise several problems: a
    // plain Map already has edges leading to map 0, as the fourth case shows.
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
        << c.name << ":\n"
        << joined(problems);
  }
}

TEST(WorldDataTest, TheCompilerNamesTheSourceAndTheLine) {
  const std::string good =
      "map 30\ntitle \"t\"\nneighbours right 0 left 0 up 0 down 0\nmonsters off\ntile . 0\nrows\n" +
      [] {
        std::string rows;
        for (int y = 0; y < 12; ++y) rows += "  ....................\n";
        return rows;
      }();
  // The long talk has 30 and 18 characters. Together they would fit into four lines of 14, but
  // each text starts on a line of its own, so they take 3 + 2 = 5.
  struct Case {
    std::string name, source, error;
  } cases[] = {
      {"a short row", "map 30\nrows\n  ...\n",
       "maps/bad.map line 3: expected a row of 20 characters, found 3"},
      {"a character the legend lacks",
       "map 30\ntile . 0\nrows\n" +
           [] {
             std::string rows;
             for (int y = 0; y < 12; ++y)
               rows += y == 3 ? "...x................\n" : "....................\n";
             return rows;
           }(),
       "maps/bad.map line 7: 'x' is not in the legend"},
      {"a jump in a route", good + "person 3\n  text1 \"a\"\n  text2 \"b\"\n  route 2,2 3,2 5,2\n",
       "maps/bad.map line 22: route point 3 is not one square from point 2"},
      {"a talk too long for the window",
       good +
           "person 3\n  text1 \"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ\"\n  "
           "text2 \"なにぬねのはひふへほまみむめもやゆよ\"\n  route 2,2\n",
       "maps/bad.map line 19: the two texts take more than four lines of 14 characters"},
      {"a fifth person",
       good + "person 3\n  route 2,2\nperson 3\n  route 3,2\nperson 3\n  route 4,2\nperson 3\n  "
              "route 5,2\nperson 3\n  route 6,2\n",
       "maps/bad.map line 27: a map has at most 4 people"},
  };
  for (const auto& c : cases) {
    testing_support::TempInstall install;
    install.writeBytes("maps/bad.map", c.source);
    auto [status, output] =
        mapc(install.dir().string() + "/maps " + install.dir().string() + "/out");
    EXPECT_EQ(status, 1) << c.name;
    // The whole output is compared, so the compiler must print this one error and nothing after
    // it.
    EXPECT_EQ(output, c.error + "\n") << c.name;
  }
}

}  // namespace
