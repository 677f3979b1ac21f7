// Picture sheets read from disk once and kept for the whole game: every window that copies from
// a sheet takes it from here instead of reading the file again.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/picture.h"

namespace base {

class PictureShelf {
 public:
  // The sheet file of dir, its name found without regard to letter case, read on first use. A
  // missing or broken file raises DataError, and again the next time it is asked for.
  const Picture& sheet(const std::filesystem::path& dir, const std::string& file);

 private:
  std::map<std::filesystem::path, Picture> sheets_;
};

}  // namespace base
