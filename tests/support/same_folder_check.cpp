// Every test leaves the process in the folder it found it in. The game enters its program folder
// at start, and a test's temporary copy of that folder is removed when the test ends: a test that
// left the process there would make the next test of the same binary run in a folder that is gone,
// which passes when each test runs alone and fails when the binary runs whole. Such a test fails
// itself, naming the folder it left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace {

std::string currentFolder() {
  std::error_code error;
  const auto folder = std::filesystem::current_path(error);
  return error ? "(a folder that no longer exists: " + error.message() + ")" : folder.string();
}

class SameFolderCheck : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { before_ = currentFolder(); }
  void OnTestEnd(const testing::TestInfo&) override {
    const std::string after = currentFolder();
    if (after != before_) {
      ADD_FAILURE() << "the test began in " << before_ << " and left the process in " << after;
      std::error_code ignored;
      std::filesystem::current_path(before_, ignored);
    }
  }
  std::string before_;
};

const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new SameFolderCheck);
  return true;
}();

}  // namespace
