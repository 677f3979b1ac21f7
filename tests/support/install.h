// A copy of the game's data in a temporary program directory, with files a test may break. The
// game enters its program directory at start; the copy puts the process back in the folder it was
// in before it removes itself, so that the next test of the same process starts where this began.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TempInstall {
 public:
  // Copies the shipped data/ folder into a new temporary directory.
  TempInstall();
  ~TempInstall();
  TempInstall(const TempInstall&) = delete;
  TempInstall& operator=(const TempInstall&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  // The program directory as the game sees it, ending in a slash.
  std::string appDir() const { return dir_.string() + "/"; }

  // Writes a file given as UTF-8 lines: each line gets CR LF and the whole is encoded as CP932.
  void writeData(const std::string& relative, const std::string& utf8Lines);
  // Writes raw bytes.
  void writeBytes(const std::string& relative, const std::string& bytes);
  void remove(const std::string& relative);
  std::string read(const std::string& relative) const;

 private:
  std::filesystem::path dir_;
  std::filesystem::path startFolder_;
};

// UTF-8 lines to the bytes of a data file: CP932, each line ending in CR LF.
std::string dataFileBytes(const std::string& utf8Lines);

}  // namespace testing_support
