// Every test leaves the process as it found it: in the same current folder, with the same
// environment. The game enters its program folder at start, and a test's temporary copy of that
// folder is removed when the test ends: a test that left the process there would make the next
// test of the same binary run in a folder that is gone, which passes when each test runs alone and
// fails when the binary runs whole. Such a test fails itself, naming what it left changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

namespace {

std::string currentFolder() {
  std::error_code error;
  const auto folder = std::filesystem::current_path(error);
  return error ? "(a folder that no longer exists: " + error.message() + ")" : folder.string();
}

std::set<std::string> environment() {
  std::set<std::string> variables;
  for (char** v = environ; *v != nullptr; ++v) variables.insert(*v);
  return variables;
}

class ProcessStateCheck : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    folder_ = currentFolder();
    environment_ = environment();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    const std::string folder = currentFolder();
    if (folder != folder_) {
      ADD_FAILURE() << "the test began in " << folder_ << " and left the process in " << folder;
      std::error_code ignored;
      std::filesystem::current_path(folder_, ignored);
    }
    const std::set<std::string> after = environment();
    std::set<std::string> changed;
    std::set_symmetric_difference(environment_.begin(), environment_.end(), after.begin(),
                                  after.end(), std::inserter(changed, changed.end()));
    for (const std::string& variable : changed)
      ADD_FAILURE() << "the test left the environment changed: "
                    << (after.count(variable) ? "now " : "no longer ") << variable;
  }
  std::string folder_;
  std::set<std::string> environment_;
};

const bool registered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateCheck);
  return true;
}();

}  // namespace
