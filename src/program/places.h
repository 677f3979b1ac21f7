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
  std::filesystem::path requestedData;   // --data, empty when not given
  std::filesystem::path requestedSaves;  // --save-dir, empty when not given
  std::filesystem::path userData;        // the user's data folder for the game
  std::function<bool(const std::filesystem::path&)> writable;
};

// The data is the folder --data names, else the data beside a program run from its build folder,
// else the installed tree. The slots stay in the DATA1 of a build folder or a --data folder that
// can be written (as the game has always kept them beside its data), and go to the user's data
// folder for an installed game or a folder that cannot be written; --save-dir names another place
// in every case. nullopt: no game data was found where it was looked for.
std::optional<Places> findPlaces(const PlaceRules& rules);
// What the player is told when findPlaces found no data.
std::string missingDataMessage(const PlaceRules& rules);

// The folder of the running program file (argv0 when the system cannot say).
std::filesystem::path runningProgramFolder(const char* argv0);

// Whether this process may create files in folder.
bool writableFolder(const std::filesystem::path& folder);

}  // namespace program
