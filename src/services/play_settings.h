// What a slot's adventure was started with, kept in PLAY<k>.DAT beside its save files: the
// difficulty and the problem count, so that continuing the slot plays as it was begun.
#pragma once

#include <optional>
#include <string>

#include "world/game.h"

namespace services {

struct PlaySettings {
  int difficulty = 2;    // 1 初級, 2 中級, 3 上級
  int problemCount = 5;  // the problem-count scroll bar's value, 1..9
};

// "PLAY3.DAT" for slot 3.
std::string playSettingsFileName(int slot);

// The settings kept for slot, or nothing when the slot keeps none. A file that cannot be read or
// holds no settings is told on stderr and counts as none.
std::optional<PlaySettings> readPlaySettings(const world::GameState& game, int slot);
// Keeps the settings for slot; a failure is told on stderr, and the game goes on.
void writePlaySettings(const world::Game& game, int slot, const PlaySettings& settings);

}  // namespace services
