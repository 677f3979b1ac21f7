#include "services/play_settings.h"

#include <filesystem>
#include <iostream>
#include <sstream>

#include "base/files.h"
#include "services/save_files.h"

namespace services {

namespace {

std::filesystem::path pathOf(const world::GameState& game, int slot) {
  return std::filesystem::path(slotFolder(game)) / playSettingsFileName(slot);
}

// A whole number in low..high, or nothing.
std::optional<int> numberIn(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int n = std::stoi(text);
  if (n < low || n > high) return std::nullopt;
  return n;
}

ParsedPlaySettings refused(int line, std::string problem) {
  return {std::nullopt, line, std::move(problem)};
}

// The form kept before the table: the difficulty, a comma and the problem count.
ParsedPlaySettings parseOldForm(const std::string& line) {
  const auto comma = line.find(',');
  const auto d = numberIn(line.substr(0, comma), 1, 3);
  const auto n = comma == std::string::npos ? std::nullopt : numberIn(line.substr(comma + 1), 1, 9);
  if (!d || !n)
    return refused(1, "expected the difficulty 1..3, a comma and the problem count 1..9");
  return {PlaySettings{*d, *n, false}, 0, {}};
}

}  // namespace

std::string playSettingsFileName(int slot) {
  return "PLAY" + std::to_string(slot) + ".DAT";
}

ParsedPlaySettings parsePlaySettings(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string line;
  PlaySettings s;
  bool difficulty = false, count = false;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) {
      if (n == 1 && line.find(',') != std::string::npos) return parseOldForm(line);
      return refused(n, "expected key=value, found \"" + line + "\"");
    }
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key == "difficulty") {
      const auto d = numberIn(value, 1, 3);
      if (!d) return refused(n, "expected the difficulty 1..3, found \"" + value + "\"");
      s.difficulty = *d;
      difficulty = true;
    } else if (key == "problems") {
      const auto c = numberIn(value, 1, 9);
      if (!c) return refused(n, "expected the problem count 1..9, found \"" + value + "\"");
      s.problemCount = *c;
      count = true;
    } else if (key == "review") {
      if (value != "on" && value != "off")
        return refused(n, "expected review=on or review=off, found \"" + value + "\"");
      s.review = value == "on";
    }
    // Other keys belong to other parts of the game and are theirs to read.
  }
  if (!difficulty || !count) return refused(1, "expected the keys difficulty and problems");
  return {s, 0, {}};
}

std::string playSettingsBytes(const PlaySettings& s) {
  return "difficulty=" + std::to_string(s.difficulty) +
         "\r\nproblems=" + std::to_string(s.problemCount) +
         "\r\nreview=" + (s.review ? "on" : "off") + "\r\n";
}

std::optional<PlaySettings> readPlaySettings(const world::GameState& game, int slot) {
  auto found = base::findFile(slotFolder(game), playSettingsFileName(slot));
  if (!found) return std::nullopt;
  auto bytes = base::readWholeFile(*found);
  const ParsedPlaySettings parsed =
      bytes ? parsePlaySettings(*bytes) : refused(0, "the file cannot be read");
  if (parsed.settings) return parsed.settings;
  std::cerr << "mirukadora: warning: " << base::displayName(*found) << ":" << parsed.line << ": "
            << parsed.problem << "; the title screen's choices are used\n";
  return std::nullopt;
}

void writePlaySettings(const world::Game& game, int slot, const PlaySettings& settings) {
  base::StagedFile file(pathOf(game, slot), playSettingsBytes(settings));
  if (file.failed() || !file.commit()) {
    std::cerr << "mirukadora: warning: " << pathOf(game, slot).string()
              << " cannot be written: " << file.problem() << "; the game goes on\n";
  }
}

}  // namespace services
