// Where the game finds its data and keeps the player's slots, decided once at start.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "world/game_state.h"

namespace program {

struct Places {
  std::filesystem::path gameData;    // holds DATA1, MAP1, MON11..13, GRA1, MCI and HELP
  std::filesystem::path saveFolder;  // the player's slots and the lock
  world::SaveFolderChoice choice = world::SaveFolderChoice::usual;  // why the slots are there
};

struct PlaceRules {
  std::filesystem::path programFolder;  // the folder of the running program
  // The installed data relative to the program's folder ("../share/mirukadora").
  std::filesystem::path installedData;
  std::filesystem::path requestedSaves;  // --data-dir, empty when not given
  std::filesystem::path userData;        // the user's data folder for the game
  std::function<bool(const std::filesystem::path&)> writable;
};

// The data lies beside a program run from its build folder, else in the installed tree. The slots
// stay beside the data of a build folder that can be written (as the game has always kept them),
// and go to the user's data folder for an installed game or a build folder that cannot be
// written; --data-dir names another place in every case. nullopt: no game data was found.
std::optional<Places> findPlaces(const PlaceRules& rules);

// Whether this process may create files in folder.
bool writableFolder(const std::filesystem::path& folder);

}  // namespace program
