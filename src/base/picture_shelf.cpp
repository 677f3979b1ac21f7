#include "base/picture_shelf.h"

#include "base/files.h"

namespace base {

const Picture& PictureShelf::sheet(const std::filesystem::path& dir, const std::string& file) {
  const std::filesystem::path asked = dir / file;
  if (auto kept = sheets_.find(asked); kept != sheets_.end()) return kept->second;
  Picture read = loadPicture(findFile(dir, file).value_or(asked));
  return sheets_.emplace(asked, std::move(read)).first->second;
}

}  // namespace base
