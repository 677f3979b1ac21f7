// What a slot's adventure was started with, kept in PLAY<k>.DAT beside its save files: the
// difficulty, the problem count and whether it reviews missed problems, so that continuing the
// slot plays as it was begun. The file is a table of keys, one "key=value" line each:
//   difficulty=2
//   problems=5
//   review=off
// A slot kept before the table holds "2,5", read as the same without review.
#pragma once

#include <optional>
#include <string>

#include "world/game.h"

namespace services {

struct PlaySettings {
  int difficulty = 2;    // 1 初級, 2 中級, 3 上級
  int problemCount = 5;  // the problem-count scroll bar's value, 1..9
  bool review = false;   // missed problems come back
};

// "PLAY3.DAT" for slot 3.
std::string playSettingsFileName(int slot);

// The settings in the bytes of a PLAY file, or the problem with them ("line 2: ...").
struct ParsedPlaySettings {
  std::optional<PlaySettings> settings;
  int line = 0;
  std::string problem;
};
ParsedPlaySettings parsePlaySettings(const std::string& bytes);
std::string playSettingsBytes(const PlaySettings& settings);

// The settings kept for slot, or nothing when the slot keeps none. A file that cannot be read or
// holds no settings is told on stderr and counts as none.
std::optional<PlaySettings> readPlaySettings(const world::GameState& game, int slot);
// Keeps the settings for slot; a failure is told on stderr, and the game goes on.
void writePlaySettings(const world::Game& game, int slot, const PlaySettings& settings);

}  // namespace services
