// Where the program looks for its data and keeps the slots: build folder, installed tree, a copy
// of the data named by --data, --save-dir, and data folders that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "program/places.h"
#include "support/install.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempInstall;

struct Case {
  const char* what;
  bool dataBesideProgram;
  bool dataInstalled;
  const char* dataOption;  // --data relative to the root: "trial" holds a copy, "empty" nothing
  const char* requested;   // --save-dir
  bool dataWritable;
  const char* gameData;    // relative to the temporary root, "" when none is found
  const char* saveFolder;  // relative to the temporary root, or absolute
  world::SaveFolderChoice choice = world::SaveFolderChoice::usual;
};

TEST(ProgramPlacesTest, DataAndSlotsAreFoundWhereTheGameWasPut) {
  using world::SaveFolderChoice;
  const std::vector<Case> cases = {
      {"build folder", true, false, "", "", true, "build/src", "build/src/DATA1"},
      {"build folder beside an installed tree", true, true, "", "", true, "build/src",
       "build/src/DATA1"},
      {"installed", false, true, "", "", true, "share/mirukadora", "home/.local/share/mirukadora"},
      {"installed, --save-dir", false, true, "", "/tmp/class-3/slots", true, "share/mirukadora",
       "/tmp/class-3/slots", SaveFolderChoice::named},
      {"build folder, --save-dir", true, false, "", "/tmp/class-3/slots", true, "build/src",
       "/tmp/class-3/slots", SaveFolderChoice::named},
      // The player of a build folder looks in DATA1, and is told where the slots went instead.
      {"read-only build folder", true, false, "", "", false, "build/src",
       "home/.local/share/mirukadora", SaveFolderChoice::buildFolderReadOnly},
      {"installed read-only, as usual", false, true, "", "", false, "share/mirukadora",
       "home/.local/share/mirukadora"},
      {"installed, --data on a copy", false, true, "trial", "", true, "trial", "trial/DATA1"},
      {"build folder, --data on a copy", true, false, "trial", "", true, "trial", "trial/DATA1"},
      {"installed, --data on a read-only copy", false, true, "trial", "", false, "trial",
       "home/.local/share/mirukadora", SaveFolderChoice::buildFolderReadOnly},
      {"--data and --save-dir", false, true, "trial", "/tmp/class-3/slots", true, "trial",
       "/tmp/class-3/slots", SaveFolderChoice::named},
      {"--data on a folder without data", false, true, "empty", "", true, "", ""},
      {"no data anywhere", false, false, "", "", true, "", ""},
  };
  for (const Case& c : cases) {
    TempInstall root;
    fs::path program = root.dir() / (c.dataInstalled && !c.dataBesideProgram ? "bin" : "build/src");
    fs::create_directories(program);
    if (*c.dataOption) fs::create_directories(root.dir() / c.dataOption);
    for (const auto& entry : fs::directory_iterator(root.dir())) {
      const auto name = entry.path().filename();
      if (name == "build" || name == "bin" || name == "share" || name == c.dataOption) continue;
      if (c.dataInstalled) {
        fs::create_directories(root.dir() / "share/mirukadora");
        fs::copy(entry.path(), root.dir() / "share/mirukadora" / entry.path().filename(),
                 fs::copy_options::recursive);
      }
      if (c.dataBesideProgram)
        fs::copy(entry.path(), program / entry.path().filename(), fs::copy_options::recursive);
      if (std::string(c.dataOption) == "trial")
        fs::copy(entry.path(), root.dir() / "trial" / entry.path().filename(),
                 fs::copy_options::recursive);
      fs::remove_all(entry.path());
    }
    program::PlaceRules rules;
    rules.programFolder = program;
    rules.installedData = "../share/mirukadora";
    if (c.dataBesideProgram && c.dataInstalled) rules.installedData = "../../share/mirukadora";
    if (*c.dataOption) rules.requestedData = root.dir() / c.dataOption;
    rules.requestedSaves = c.requested;
    rules.userData = root.dir() / "home/.local/share/mirukadora";
    std::vector<fs::path> asked;
    rules.writable = [&](const fs::path& folder) {
      asked.push_back(folder);
      return c.dataWritable;
    };

    std::optional<program::Places> places = program::findPlaces(rules);
    if (std::string(c.gameData).empty()) {
      EXPECT_FALSE(places) << c.what;
      continue;
    }
    ASSERT_TRUE(places) << c.what;
    EXPECT_EQ(places->gameData, root.dir() / c.gameData) << c.what;
    fs::path expected =
        fs::path(c.saveFolder).is_absolute() ? fs::path(c.saveFolder) : root.dir() / c.saveFolder;
    EXPECT_EQ(places->saveFolder, expected) << c.what;
    EXPECT_EQ(places->choice, c.choice) << c.what;
    // The writable question is about the slots' own folder beside the data, and only a build
    // folder's or a --data folder's.
    for (const auto& folder : asked) EXPECT_EQ(folder, places->gameData / "DATA1") << c.what;
    if (!c.dataBesideProgram && !*c.dataOption) {
      EXPECT_TRUE(asked.empty()) << c.what;
    }
  }
}

TEST(ProgramPlacesTest, AFolderThatCannotBeWrittenIsToldAsSuch) {
  TempInstall root;
  EXPECT_TRUE(program::writableFolder(root.dir() / "DATA1"));
  // Nothing was ever made under this name: a missing folder counts as one that cannot be written.
  EXPECT_FALSE(program::writableFolder(root.dir() / "NO-SUCH-FOLDER"));
}

}  // namespace
