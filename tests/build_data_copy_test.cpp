// The build puts the game's data beside the program without touching the player's save slots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The parent folders are made first because an output stream does not create them. The unnamed
// stream closes at the end of its statement, so the text is on disk before the copy script starts.
void write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a missing copy shows up as a failed
// comparison.
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Slots 0 and 1 and the food file start on both sides with different texts, so the result tells
// which side won.
TEST(BuildDataCopyTest, SlotsThePlayerHasAreKeptAndEverythingElseIsRefreshed) {
  // The process id keeps test runs going on at the same time out of each other's folders.
  fs::path root =
      fs::temp_directory_path() / ("mirukadora-copy-test-" + std::to_string(::getpid()));
  fs::remove_all(root);
  write(root / "data/DATA1/SAVE0.DAT", "template");
  write(root / "data/DATA1/SAVE1.DAT", "empty slot");
  write(root / "data/DATA1/SAVE2.DAT", "empty slot");
  write(root / "data/DATA1/FOOD.DAT", "new food");
  write(root / "data/MAP1/MAP1.DAT", "map");
  write(root / "program/DATA1/SAVE1.DAT", "the player's adventure");
  write(root / "program/DATA1/SAVE0.DAT", "old template");
  write(root / "program/DATA1/FOOD.DAT", "old food");

  // The definitions stand before -P because cmake must have them when it runs the script.
  std::string command = std::string(MIRUKADORA_CMAKE) + " -DSOURCE=" + (root / "data").string() +
                        " -DDEST=" + (root / "program").string() + " -P " + MIRUKADORA_SOURCE_DIR +
                        "/cmake/copy_data.cmake";
  ASSERT_EQ(std::system(command.c_str()), 0);

  EXPECT_EQ(read(root / "program/DATA1/SAVE1.DAT"), "the player's adventure");
  EXPECT_EQ(read(root / "program/DATA1/SAVE2.DAT"), "empty slot");  // a missing slot arrives
  EXPECT_EQ(read(root / "program/DATA1/SAVE0.DAT"), "template");    // the template is the game's
  EXPECT_EQ(read(root / "program/DATA1/FOOD.DAT"), "new food");
  EXPECT_EQ(read(root / "program/MAP1/MAP1.DAT"), "map");
  fs::remove_all(root);
}

}  // namespace
