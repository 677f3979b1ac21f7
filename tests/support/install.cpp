#include "support/install.h"

#include <fstream>
#include <random>
#include <sstream>

#include "base/cp932.h"
#include "base/text.h"

namespace testing_support {

TempInstall::TempInstall() : startFolder_(std::filesystem::current_path()) {
  std::random_device device;
  auto base = std::filesystem::temp_directory_path();
  do {
    dir_ = base / ("mirukadora-test-" + std::to_string(device()));
  } while (std::filesystem::exists(dir_));
  std::filesystem::create_directories(dir_);
  // The sounds are large and only read: they are linked, everything else is copied.
  auto data = std::filesystem::path(MIRUKADORA_SOURCE_DIR) / "data";
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    auto target = dir_ / entry.path().filename();
    if (entry.path().filename() == "MCI") {
      std::filesystem::create_directory_symlink(entry.path(), target);
    } else {
      std::filesystem::copy(entry.path(), target, std::filesystem::copy_options::recursive);
    }
  }
}

TempInstall::~TempInstall() {
  std::error_code ec;
  std::filesystem::current_path(startFolder_, ec);
  std::filesystem::remove_all(dir_, ec);
}

std::string dataFileBytes(const std::string& utf8Lines) {
  // getline also yields a last line that has no LF, so "a\nb" and "a\nb\n" both become
  // "a\r\nb\r\n". Empty input stays empty.
  std::string withCrLf;
  std::istringstream in(utf8Lines);
  std::string line;
  while (std::getline(in, line)) withCrLf += line + "\r\n";
  return base::encodeCp932(base::fromUtf8(withCrLf), "test data");
}

void TempInstall::writeData(const std::string& relative, const std::string& utf8Lines) {
  writeBytes(relative, dataFileBytes(utf8Lines));
}

void TempInstall::writeBytes(const std::string& relative, const std::string& bytes) {
  auto path = dir_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void TempInstall::remove(const std::string& relative) {
  std::filesystem::remove(dir_ / relative);
}

std::string TempInstall::read(const std::string& relative) const {
  // A missing file reads as an empty string.
  std::ifstream in(dir_ / relative, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace testing_support
