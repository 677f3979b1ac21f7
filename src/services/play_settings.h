// What a slot's adventure was started with, kept in PLAY<k>.DAT beside its save files: the
// difficulty, the problem count and whether it reviews missed problems, so that continuing the
// slot plays as it was begun, and whose adventure it is. The file is one table of keys, a
// "key = value" line each:
//   difficulty = 2
//   problems = 5
//   review = off
//   adventure = 1b4e28ba-2fa1-4d2e-883f-0016d3cca427
//   pupil = 2-3-17
// A file of an older game, "2,5", still reads, without review and without an adventure. Keys the
// game does not know are left alone.
#pragma once

#include <optional>
#include <string>

#include "world/game.h"

namespace services {

struct PlaySettings {
  int difficulty = 2;       // 1 初級, 2 中級, 3 上級
  int problemCount = 5;     // the problem-count scroll bar's value, 1..9
  std::string adventureId;  // the UUID made at the new game; empty in an older file
  std::string pupilId;      // "2-3-17" when the class setting asked for it, else empty
  bool review = false;      // missed problems come back
};

// "PLAY3.DAT" for slot 3.
std::string playSettingsFileName(int slot);

// The settings in the text of a PLAY file, or the line and the problem with them (line 2, "the
// difficulty takes 1..3, ...").
struct ParsedPlaySettings {
  std::optional<PlaySettings> settings;
  int line = 0;
  std::string problem;
};
ParsedPlaySettings parsePlaySettings(const std::string& text);
// The file's text for settings.
std::string playSettingsText(const PlaySettings& settings);

// The settings kept for slot, or nothing when the slot keeps none. A file that cannot be read or
// holds no settings is told on stderr (unless tell is false) and counts as none.
std::optional<PlaySettings> readPlaySettings(const world::GameState& game, int slot,
                                             bool tell = true);
// Keeps the settings for slot; a failure is told on stderr, and the game goes on.
void writePlaySettings(const world::Game& game, int slot, const PlaySettings& settings);

}  // namespace services
