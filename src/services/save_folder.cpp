#include "services/save_folder.h"

#include <string>
#include <system_error>

#include "base/data_error.h"
#include "base/files.h"

namespace services {

namespace {

namespace fs = std::filesystem;

void copyShipped(const fs::path& from, const fs::path& to) {
  auto bytes = base::readWholeFile(from);
  if (!bytes) throw base::DataError(base::displayName(from), 0, "the shipped slot cannot be read");
  base::StagedFile copy(to, *bytes);
  if (copy.failed() || !copy.commit())
    throw base::DataError(base::displayName(to), 0,
                          "the slot cannot be copied into the save folder: " + copy.problem());
}

}  // namespace

void seedSaveFolder(const fs::path& shipped, const fs::path& folder) {
  std::error_code same;
  if (fs::equivalent(shipped, folder, same)) return;
  // Where the folder is stored elsewhere (a browser's storage), once for all the copies.
  base::FolderStoresTogether together;
  for (int k = 0; k <= 8; ++k) {
    for (std::string name : {"SAVE", "TAKARA"}) {
      name += std::to_string(k) + ".DAT";
      auto from = base::findFile(shipped, name);
      if (!from) throw base::DataError(base::displayName(shipped / name), 0, "the file is missing");
      // Whatever stands under a slot's name is the player's, even a folder: the slot then tells
      // that it cannot be read, and the others can be played.
      if (k != 0 && base::findEntry(folder, name)) continue;
      auto there = base::findFile(folder, name);
      if (there && base::readWholeFile(*there) == base::readWholeFile(*from)) continue;
      copyShipped(*from, there ? *there : folder / name);
    }
  }
  together.done();
}

}  // namespace services
