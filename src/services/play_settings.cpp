#include "services/play_settings.h"

#include <cctype>
#include <filesystem>
#include <iostream>

#include "base/files.h"
#include "services/adventure_id.h"
#include "services/save_files.h"

namespace services {

namespace {

std::filesystem::path pathOf(const world::GameState& game, int slot) {
  return std::filesystem::path(slotFolder(game)) / playSettingsFileName(slot);
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// A whole number low..high, or nothing.
std::optional<int> wholeNumber(const std::string& s, int low, int high) {
  if (s.empty() || s.size() > 2) return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < low || n > high) return std::nullopt;
  return n;
}

// A pupil ID is written by the game from the class code and the 出席番号: no blanks, no commas.
bool isPupilId(const std::string& s) {
  if (s.empty() || s.size() > 32) return false;
  for (unsigned char c : s)
    if (!(std::isalnum(c) || c == '-')) return false;
  return true;
}

const char* const shapeOfFile =
    "expected the lines difficulty = 1..3 and problems = 1..9 (or the difficulty 1..3, a comma and "
    "the problem count 1..9)";

ParsedPlaySettings refused(int line, std::string problem) {
  return {std::nullopt, line, std::move(problem)};
}

// The file of an older game: the difficulty, a comma and the problem count, "2,5".
ParsedPlaySettings parseOlderFile(const std::string& text) {
  const std::string line = trimmed(text.substr(0, text.find('\n')));
  const auto comma = line.find(',');
  const auto d = wholeNumber(trimmed(line.substr(0, comma)), 1, 3);
  const auto n = comma == std::string::npos ? std::nullopt
                                            : wholeNumber(trimmed(line.substr(comma + 1)), 1, 9);
  if (!d || !n) return refused(1, shapeOfFile);
  PlaySettings s;
  s.difficulty = *d;
  s.problemCount = *n;
  return {s, 0, {}};
}

}  // namespace

std::string playSettingsFileName(int slot) {
  return "PLAY" + std::to_string(slot) + ".DAT";
}

ParsedPlaySettings parsePlaySettings(const std::string& text) {
  if (text.find('=') == std::string::npos) return parseOlderFile(text);
  PlaySettings s;
  bool haveDifficulty = false, haveCount = false;
  std::size_t start = 0;
  int lineNo = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos)
      return refused(lineNo, "expected key = value, found \"" + line + "\"");
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (key == "difficulty") {
      auto d = wholeNumber(value, 1, 3);
      if (!d) return refused(lineNo, "the difficulty takes 1..3, not \"" + value + "\"");
      s.difficulty = *d;
      haveDifficulty = true;
    } else if (key == "problems") {
      auto n = wholeNumber(value, 1, 9);
      if (!n) return refused(lineNo, "the problem count takes 1..9, not \"" + value + "\"");
      s.problemCount = *n;
      haveCount = true;
    } else if (key == "review") {
      if (value != "on" && value != "off")
        return refused(lineNo, "the review takes on or off, not \"" + value + "\"");
      s.review = value == "on";
    } else if (key == "adventure") {
      if (!isUuid(value)) return refused(lineNo, "the adventure takes a UUID");
      s.adventureId = value;
    } else if (key == "pupil") {
      if (!isPupilId(value)) return refused(lineNo, "the pupil takes a pupil ID (2-3-17)");
      s.pupilId = value;
    }
    // A key of another version of the game is left alone.
  }
  if (!haveDifficulty || !haveCount) return refused(1, shapeOfFile);
  return {s, 0, {}};
}

std::string playSettingsText(const PlaySettings& s) {
  std::string text = "difficulty = " + std::to_string(s.difficulty) + "\r\n" +
                     "problems = " + std::to_string(s.problemCount) + "\r\n" +
                     "review = " + (s.review ? "on" : "off") + "\r\n";
  if (!s.adventureId.empty()) text += "adventure = " + s.adventureId + "\r\n";
  if (!s.pupilId.empty()) text += "pupil = " + s.pupilId + "\r\n";
  return text;
}

std::optional<PlaySettings> readPlaySettings(const world::GameState& game, int slot, bool tell) {
  auto found = base::findFile(slotFolder(game), playSettingsFileName(slot));
  if (!found) return std::nullopt;
  std::string why;
  auto bytes = base::readWholeFile(*found, &why);
  const ParsedPlaySettings read = bytes ? parsePlaySettings(*bytes) : refused(1, why);
  if (read.settings || !tell) return read.settings;
  std::cerr << "mirukadora: warning: " << base::displayName(*found) << ":" << read.line << ": "
            << read.problem << "; the title screen's choices are used\n";
  return std::nullopt;
}

void writePlaySettings(const world::Game& game, int slot, const PlaySettings& settings) {
  base::StagedFile file(pathOf(game, slot), playSettingsText(settings));
  if (file.failed() || !file.commit()) {
    std::cerr << "mirukadora: warning: " << pathOf(game, slot).string()
              << " cannot be written: " << file.problem() << "; the game goes on\n";
  }
}

}  // namespace services
