#include "services/play_settings.h"

#include <filesystem>
#include <iostream>

#include "base/files.h"
#include "services/save_files.h"

namespace services {

namespace {

std::filesystem::path pathOf(const world::GameState& game, int slot) {
  return std::filesystem::path(slotFolder(game)) / playSettingsFileName(slot);
}

}  // namespace

std::string playSettingsFileName(int slot) {
  return "PLAY" + std::to_string(slot) + ".DAT";
}

std::optional<PlaySettings> readPlaySettings(const world::GameState& game, int slot) {
  auto found = base::findFile(slotFolder(game), playSettingsFileName(slot));
  if (!found) return std::nullopt;
  auto bytes = base::readWholeFile(*found);
  PlaySettings s;
  char comma = 0;
  int difficulty = 0, count = 0;
  if (bytes && std::sscanf(bytes->c_str(), "%d%c%d", &difficulty, &comma, &count) == 3 &&
      comma == ',' && difficulty >= 1 && difficulty <= 3 && count >= 1 && count <= 9) {
    s.difficulty = difficulty;
    s.problemCount = count;
    return s;
  }
  std::cerr << "mirukadora: warning: " << base::displayName(*found)
            << ":1: expected the difficulty 1..3, a comma and the problem count 1..9; the title "
               "screen's choices are used\n";
  return std::nullopt;
}

void writePlaySettings(const world::Game& game, int slot, const PlaySettings& settings) {
  const std::string bytes =
      std::to_string(settings.difficulty) + "," + std::to_string(settings.problemCount) + "\r\n";
  base::StagedFile file(pathOf(game, slot), bytes);
  if (file.failed() || !file.commit()) {
    std::cerr << "mirukadora: warning: " << pathOf(game, slot).string()
              << " cannot be written: " << file.problem() << "; the game goes on\n";
  }
}

}  // namespace services
