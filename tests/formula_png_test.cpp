// The formula preview tool: the trace of a layout, the picture it writes and the refused keys it
// reports, on a test strip of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/picture.h"
#include "support/install.h"

namespace {

namespace fs = std::filesystem;

// Runs the tool as a separate process on a data directory made for the test, then checks its exit
// status, both output streams and the picture file.
class FormulaPngTest : public ::testing::Test {
 protected:
  FormulaPngTest() {
    // The process number keeps test programs running at the same time out of each other's
    // directory.
    dir = fs::temp_directory_path() / ("formula-png-test-" + std::to_string(::getpid()));
    fs::create_directories(dir / "GRA1");
    base::Picture strip(303, 19, 0);
    for (int g = 0; g <= 36; ++g) strip.fillRect(8 * g + 1, 0, 8 * g + 6, 14, 0x010101u * (g + 1));
    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // tool reads it.
    std::ofstream(dir / "GRA1" / "glyphs.ppm", std::ios::binary) << base::encodePpm(strip);
    std::string table;
    for (int g = 0; g <= 36; ++g) table += std::to_string(g) + ",0\n";
    std::ofstream(dir / "GRA1" / "numxy.dat", std::ios::binary)
        << testing_support::dataFileBytes(table);
  }
  ~FormulaPngTest() override { fs::remove_all(dir); }

  // Runs the tool; keeps its standard output and error and returns its exit status.
  int run(const std::string& arguments) {
    // The line goes through the shell, so keys with a backslash need single quotes; '\\r' in the
    // source reaches the tool as a backslash and an r.
    const std::string command = std::string(MIRUKADORA_FORMULA_PNG) + " --data " + dir.string() +
                                " " + arguments + " >" + (dir / "out").string() + " 2>" +
                                (dir / "err").string();
    const int status = std::system(command.c_str());
    out = read(dir / "out");
    err = read(dir / "err");
    // A tool ended by a signal gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Width and height from a PNG's header chunk.
  std::pair<int, int> pngSize(const fs::path& path) {
    const std::string bytes = read(path);
    // A missing or short file gives 0 by 0. In a PNG the width stands at byte 16 and the height at
    // byte 20, each as four bytes, highest first: 0, 0, 1, 25 is 281.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
      int v = 0;
      for (std::size_t k = 0; k < 4; ++k) v = v * 256 + static_cast<unsigned char>(bytes[at + k]);
      return v;
    };
    return {word(16), word(20)};
  }

  fs::path dir;
  std::string out, err;
};

// The 3 is typed first and lands at y 20, below the fraction line at y 18; the 2 follows at y 1,
// above it.
TEST_F(FormulaPngTest, TracesEveryDrawingOperationAndWritesTheBox) {
  const fs::path png = dir / "two-thirds.png";
  EXPECT_EQ(run("--trace 'k3k2k\\r' " + png.string()), 0) << err;
  EXPECT_EQ(out,
            "glyph 35 at 26,10\n"
            "glyph 34 at 24,20\n"
            "glyph 3 at 24,20\n"
            "glyph 34 at 32,20\n"
            "glyph 35 at 34,20\n"
            "glyph 34 at 24,1\n"
            "glyph 2 at 24,1\n"
            "glyph 34 at 32,1\n"
            "glyph 35 at 34,1\n"
            "line white 26,18 36,18\n"
            "glyph 34 at 32,10\n"
            "glyph 35 at 32,10\n");
  EXPECT_EQ(err, "");
  EXPECT_EQ(pngSize(png), std::make_pair(281, 89));
}

// Target 1 is 369 by 49 pixels, doubled here by the scale. Target 2 is left empty by the
// backspace, and its picture is written all the same.
TEST_F(FormulaPngTest, ChoosesTheBoxAndTheScale) {
  EXPECT_EQ(run("--target 1 --scale 2 'x2j' " + (dir / "a.png").string()), 0) << err;
  EXPECT_EQ(pngSize(dir / "a.png"), std::make_pair(738, 98));
  EXPECT_EQ(run("--target 2 'x\\b' " + (dir / "b.png").string()), 0) << err;
  EXPECT_EQ(pngSize(dir / "b.png"), std::make_pair(369, 81));
  EXPECT_EQ(out, "");  // no trace unless asked
}

// Keys are numbered from 1, refused ones included. A refusal gives status 1, but the rest is still
// drawn; of the 28 digits, 27 fit.
TEST_F(FormulaPngTest, NamesEveryRefusedKeyAndStillWritesThePicture) {
  const fs::path png = dir / "refused.png";
  EXPECT_EQ(run("'kk1k5j' " + png.string()), 1);
  EXPECT_EQ(err,
            "formula-png: key 2 (k) is refused\n"
            "formula-png: key 6 (j) is refused\n");
  EXPECT_EQ(pngSize(png), std::make_pair(281, 89));
  // Past the last column.
  EXPECT_EQ(run("1234567890123456789012345678 " + png.string()), 1);
  EXPECT_EQ(err, "formula-png: key 28 (8) is refused\n");
}

TEST_F(FormulaPngTest, BadArgumentsAndMissingData) {
  EXPECT_EQ(run("--target 4 x " + (dir / "x.png").string()), 2);
  EXPECT_NE(err.find("--target takes 1, 2 or 3, not 4"), std::string::npos) << err;
  EXPECT_EQ(run("'x\\q' " + (dir / "x.png").string()), 2);
  fs::remove(dir / "GRA1" / "numxy.dat");
  EXPECT_EQ(run("x " + (dir / "x.png").string()), 2);
  EXPECT_NE(err.find("numxy.dat"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(dir / "x.png"));
}

}  // namespace
