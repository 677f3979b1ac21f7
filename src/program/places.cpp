#include "program/places.h"

#include <unistd.h>

#include <system_error>

namespace program {

namespace fs = std::filesystem;

namespace {

bool holdsGameData(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder / "DATA1", error) && fs::is_directory(folder / "MAP1", error);
}

}  // namespace

std::optional<Places> findPlaces(const PlaceRules& rules) {
  Places places;
  bool slotsBesideData = !rules.requestedData.empty() || holdsGameData(rules.programFolder);
  if (!rules.requestedData.empty()) {
    if (!holdsGameData(rules.requestedData)) return std::nullopt;
    places.gameData = rules.requestedData;
  } else if (slotsBesideData) {
    places.gameData = rules.programFolder;
  } else if (holdsGameData(rules.programFolder / rules.installedData)) {
    places.gameData = (rules.programFolder / rules.installedData).lexically_normal();
  } else {
    return std::nullopt;
  }
  if (!rules.requestedSaves.empty()) {
    places.saveFolder = rules.requestedSaves;
    places.choice = world::SaveFolderChoice::named;
  } else if (slotsBesideData && rules.writable(places.gameData / "DATA1")) {
    places.saveFolder = places.gameData / "DATA1";
  } else {
    places.saveFolder = rules.userData;
    // The player of a build folder or a --data copy looks for the slots in DATA1, and must be told
    // where they went.
    if (slotsBesideData) places.choice = world::SaveFolderChoice::buildFolderReadOnly;
  }
  return places;
}

std::string missingDataMessage(const PlaceRules& rules) {
  if (!rules.requestedData.empty())
    return "the folder " + rules.requestedData.string() +
           " named by --data holds no game data (its DATA1 and MAP1 folders)";
  return "the game's data is neither beside the program in " + rules.programFolder.string() +
         " nor in " + (rules.programFolder / rules.installedData).lexically_normal().string();
}

fs::path runningProgramFolder(const char* argv0) {
  std::error_code error;
  fs::path self = fs::canonical("/proc/self/exe", error);
  if (error) self = fs::absolute(argv0);
  return self.parent_path();
}

bool writableFolder(const fs::path& folder) {
  // Creating an entry in a folder needs both write and search permission.
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace program
