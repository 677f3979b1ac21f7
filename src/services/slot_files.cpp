#include "services/slot_files.h"

#include <filesystem>

#include "base/cp932.h"
#include "base/files.h"
#include "services/learning_log.h"
#include "services/play_settings.h"
#include "services/review_file.h"
#include "services/save_files.h"

namespace services {

namespace {

std::optional<base::DataError> heroAndChests(const world::GameState& state, int slot) {
  return slotProblem(state, slot);
}

std::optional<base::DataError> readTogether(const world::GameState&, int) {
  return std::nullopt;
}

std::optional<base::DataError> settingsProblem(const world::GameState& state, int slot) {
  if (readPlaySettings(state, slot)) return std::nullopt;
  return base::DataError(playSettingsFileName(slot), 1,
                         "expected the settings the adventure was begun with");
}

std::optional<base::DataError> logProblem(const world::GameState& state, int slot) {
  const std::string name = logFileName(slot);
  auto found = base::findFile(slotFolder(state), name);
  if (!found) return base::DataError(name, 0, "the file is missing");
  auto log = readLog(*found);
  if (log.warnings.empty()) return std::nullopt;
  // A warning reads "LOG3.CSV:12: what is wrong".
  std::string warning = log.warnings.front();
  int line = 0;
  if (warning.rfind(name + ":", 0) == 0) {
    warning.erase(0, name.size() + 1);
    std::size_t digits = 0;
    while (digits < warning.size() && std::isdigit(static_cast<unsigned char>(warning[digits])))
      line = line * 10 + (warning[digits++] - '0');
    if (digits > 0 && warning.compare(digits, 2, ": ") == 0) warning.erase(0, digits + 2);
  }
  return base::DataError(name, line, warning);
}

std::optional<base::DataError> reviewProblem(const world::GameState& state, int slot) {
  const std::string name = reviewFileName(slot);
  auto found = base::findFile(slotFolder(state), name);
  if (!found) return base::DataError(name, 0, "the file is missing");
  std::string why;
  const auto bytes = base::readWholeFile(*found, &why);
  if (!bytes) return base::DataError(name, 0, why);
  try {
    parseReview(base::decodeCp932(*bytes, name), name);
  } catch (const base::DataError& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<SlotFile>& slotFiles() {
  static const std::vector<SlotFile> files = {
      {"SAVE", ".DAT", true, 64 << 10, heroAndChests},
      {"TAKARA", ".DAT", true, 64 << 10, readTogether},
      {"PLAY", ".DAT", false, 4 << 10, settingsProblem},
      // Each monster file met, with the problems waiting to come back.
      {"REVIEW", ".DAT", false, 256 << 10, reviewProblem},
      // A year of answers every school day is a few megabytes.
      {"LOG", ".CSV", false, 16 << 20, logProblem},
  };
  return files;
}

std::string slotFileName(const SlotFile& file, int slot) {
  return file.stem + std::to_string(slot) + file.extension;
}

std::optional<NamedSlotFile> slotFileNamed(const std::string& name) {
  for (const auto& file : slotFiles()) {
    for (int k = 1; k <= 8; ++k) {
      if (base::sameFileName(name, slotFileName(file, k))) return NamedSlotFile{&file, k};
    }
  }
  return std::nullopt;
}

}  // namespace services
