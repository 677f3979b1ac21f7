// Files the game reads and writes beside the player's slots: one grown huge by accident is refused
// by its size before it is read, whichever reader meets it; what is no plain file is refused
// without waiting on it; and the learning log and the lock follow no symbolic link.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/data_error.h"
#include "base/files.h"
#include "base/records.h"
#include "battle/story_files.h"
#include "maps/map_file.h"
#include "services/learning_log.h"
#include "support/install.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempInstall;
using testing_support::TestGame;

// Every reader goes through the one way of reading a file, and so meets its limit: a file of
// 2 GB (sparse, so the test costs no disk) is refused by name before a byte of it is loaded.
TEST(FileLimitTest, AHugeFileIsRefusedByItsSizeWhicheverReaderMeetsIt) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(TestGame&)> read;
  } cases[] = {
      {"a map", "MAP1/MAP101.DAT",
       [](TestGame& t) { maps::loadMap(t.install.appDir() + "MAP1/", 101); }},
      {"a master table", "DATA1/FOOD.DAT", [](TestGame& t) { t.startUp(); }},
      {"a story file", "DATA1/MESSAGE.DAT",
       [](TestGame& t) {
         t.game.dataDir = t.install.appDir() + "DATA1/";
         battle::readEndingLines(t.game);
       }},
      {"a picture", "GRA1/title.ppm", [](TestGame& t) { t.startUp(); }},
  };
  for (const auto& c : cases) {
    TestGame t;
    fs::resize_file(t.install.dir() / c.file, std::uintmax_t{2} << 30);
    try {
      c.read(t);
      ADD_FAILURE() << c.what << " was read";
    } catch (const base::DataError& e) {
      EXPECT_EQ(e.file(), c.file) << c.what;
      EXPECT_NE(e.problem().find("2048 MB long, larger than any file of the game"),
                std::string::npos)
          << c.what << ": " << e.what();
    }
  }
  // The learning log, read by the report, says it in its warning.
  TempInstall dir;
  fs::path log = dir.dir() / "LOG1.CSV";
  {
    base::StagedFile empty(log, "");
    ASSERT_TRUE(empty.commit());
  }
  fs::resize_file(log, std::uintmax_t{2} << 30);
  auto content = services::readLog(log);
  EXPECT_TRUE(content.rows.empty());
  ASSERT_EQ(content.warnings.size(), 1u);
  EXPECT_NE(content.warnings[0].find("larger than any file"), std::string::npos)
      << content.warnings[0];
}

TEST(FileLimitTest, WhatIsNoPlainFileIsRefusedWithoutWaitingOnIt) {
  TempInstall dir;
  fs::path folder = dir.dir() / "DATA1";
  ASSERT_EQ(::mkfifo((folder / "PIPE.DAT").c_str(), 0644), 0);
  fs::create_directories(folder / "SHELF.DAT");
  struct Case {
    const char* name;
    const char* problem;
  } cases[] = {
      {"PIPE.DAT", "DATA1/PIPE.DAT: the file is not a plain file"},
      {"shelf.dat", "DATA1/SHELF.DAT: the file is a folder, not a file"},
      {"NONE.DAT", "DATA1/NONE.DAT: the file is missing"},
  };
  for (const auto& c : cases) {
    try {
      base::RecordReader::open(folder, c.name);
      ADD_FAILURE() << c.name << " was read";
    } catch (const base::DataError& e) {
      EXPECT_EQ(std::string(e.what()), c.problem);
    }
  }
}

// A link where the learning log or the lock should be is not followed: a game that wrote through
// it would add to, or create, a file outside the save folder.
TEST(FileLinkTest, TheLearningLogAndTheLockFollowNoLink) {
  struct Case {
    const char* what;
    bool targetExists;
  } cases[] = {{"a link to a file", true}, {"a dangling link", false}};
  for (const auto& c : cases) {
    TestGame t;
    TempInstall outside;
    const fs::path target = outside.dir() / "target.txt";
    if (c.targetExists) {
      base::StagedFile file(target, "kept\n");
      ASSERT_TRUE(file.commit());
    }
    const fs::path saves = t.install.dir() / "DATA1";
    fs::create_symlink(target, saves / "LOG3.CSV");
    t.game.saveDir = saves.string() + "/";
    t.game.selectedSlot = 3;
    ::testing::internal::CaptureStderr();
    services::appendAnswer(t.game, services::LogRow{});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("LOG3.CSV cannot be opened: it is a symbolic link"), std::string::npos)
        << c.what << ": " << said;
    EXPECT_EQ(fs::exists(target), c.targetExists) << c.what;
    if (c.targetExists) {
      EXPECT_EQ(*base::readWholeFile(target), "kept\n") << c.what;
    }

    const fs::path lockTarget = outside.dir() / "lock-target";
    fs::create_symlink(lockTarget, saves / "mirukadora.lock");
    base::FileLock lock(saves / "mirukadora.lock");
    EXPECT_FALSE(lock.held()) << c.what;
    EXPECT_FALSE(fs::exists(lockTarget)) << c.what;
  }
}

}  // namespace
