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
  bool buildFolder = holdsGameData(rules.programFolder);
  if (buildFolder) {
    places.gameData = rules.programFolder;
  } else if (holdsGameData(rules.programFolder / rules.installedData)) {
    places.gameData = (rules.programFolder / rules.installedData).lexically_normal();
  } else {
    return std::nullopt;
  }
  if (!rules.requestedSaves.empty()) {
    places.saveFolder = rules.requestedSaves;
    places.choice = world::SaveFolderChoice::named;
  } else if (buildFolder && rules.writable(places.gameData / "DATA1")) {
    places.saveFolder = places.gameData / "DATA1";
  } else {
    places.saveFolder = rules.userData;
    // The player of a build folder looks for the slots in DATA1, and must be told where they went.
    if (buildFolder) places.choice = world::SaveFolderChoice::buildFolderReadOnly;
  }
  return places;
}

bool writableFolder(const fs::path& folder) {
  return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace program
