#include "services/slot_transfer.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "base/files.h"
#include "base/records.h"
#include "services/learning_log.h"
#include "services/save_files.h"
#include "services/slot_files.h"
#include "services/slot_pairs.h"

namespace services {

const char* const slotManifestName = "MANIFEST.TXT";

namespace {

namespace fs = std::filesystem;
using Why = SlotMoveRefused::Why;

constexpr const char* gameName = "mirukadora";

[[noreturn]] void refuse(Why why, const std::string& file, int line, const std::string& problem) {
  throw SlotMoveRefused(why, base::DataError(file, line, problem));
}

// The hero's name as the slot's file holds it, its even-length blank taken off; empty for an
// empty slot.
base::Text heroNameIn(const fs::path& folder, int slot) {
  auto file = base::RecordReader::open(folder, slotFileName(slotFiles()[0], slot));
  base::Text name = file.readText();
  while (!name.empty() && name.back() == U' ') name.pop_back();
  return name;
}

std::string manifest(int slot, const base::Text& hero,
                     const std::vector<base::ArchiveMember>& files) {
  std::string text = std::string("game ") + gameName + "\r\nformat " +
                     std::to_string(slotArchiveFormat) + "\r\nslot " + std::to_string(slot) +
                     "\r\nhero " + base::toUtf8(hero) + "\r\n";
  for (const auto& file : files)
    text += "file " + file.name + " " + std::to_string(file.bytes.size()) + "\r\n";
  return text;
}

// A folder of its own for the checks, removed with everything in it when this ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "mirukadora-slot-XXXXXX").string();
    if (error || !::mkdtemp(pattern.data()))
      refuse(Why::notPutInPlace, pattern, 0, "a scratch folder for the checks cannot be made");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct Manifest {
  int format = 0;
  int slot = 0;
  std::vector<std::pair<std::string, std::uint64_t>> files;
};

Manifest readManifest(const std::string& text, const std::string& shown) {
  Manifest m;
  bool game = false;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  auto wrong = [&](const std::string& problem) {
    refuse(Why::notAnArchive, shown, lineNo, problem);
  };
  auto number = [&](const std::string& value, int lowest, int highest, const char* what) {
    if (value.empty() || value.size() > 9 ||
        !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
      wrong(std::string("expected ") + what + ", found \"" + value + "\"");
    const int n = std::stoi(value);
    if (n < lowest || n > highest)
      wrong(std::string("expected ") + what + " from " + std::to_string(lowest) + " to " +
            std::to_string(highest) + ", found " + value);
    return n;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const auto blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    const std::string value = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    if (key == "game") {
      if (value != gameName)
        wrong("expected the game " + std::string(gameName) + ", found " + value);
      game = true;
    } else if (key == "format") {
      m.format = number(value, 1, 999999, "a format version");
      if (m.format > slotArchiveFormat)
        refuse(Why::newerFormat, shown, lineNo,
               "the slot is of format " + value +
                   ", written by a later version of the game; this "
                   "one reads format " +
                   std::to_string(slotArchiveFormat));
    } else if (key == "slot") {
      m.slot = number(value, 1, 8, "a slot");
    } else if (key == "hero") {
      // Told to whoever opens the archive; the game reads the name from the slot's own file.
    } else if (key == "file") {
      const auto size = value.rfind(' ');
      if (size == std::string::npos) wrong("expected a file's name and size");
      m.files.emplace_back(value.substr(0, size),
                           number(value.substr(size + 1), 0, 999999999, "a file's size"));
    } else {
      wrong("expected game, format, slot, hero or file, found \"" + key + "\"");
    }
  }
  if (!game || m.format == 0 || m.slot == 0)
    refuse(Why::notAnArchive, shown, 0, "expected the game, the format and the slot");
  return m;
}

// Refuses a name that is no file of the slot: one with a folder in it, a name of no slot file,
// one of another slot, one given twice.
const SlotFile& checkedName(const std::string& name, int slot, const std::string& shownArchive,
                            std::set<const SlotFile*>& seen) {
  const std::string shown = shownArchive + ": " + name;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    refuse(Why::notAnArchive, shown, 0, "expected a file's name, found a path");
  auto named = slotFileNamed(name);
  if (!named) refuse(Why::notAnArchive, shown, 0, "expected only the files of a slot");
  if (named->slot != slot)
    refuse(Why::notAnArchive, shown, 0,
           "expected the files of slot " + std::to_string(slot) + " the manifest names");
  if (!seen.insert(named->file).second)
    refuse(Why::notAnArchive, shown, 0, "the file is in the archive twice");
  return *named->file;
}

}  // namespace

std::uint64_t largestSlotArchive() {
  std::uint64_t total = 16 << 10;  // the manifest, the headers and the end
  for (const auto& file : slotFiles()) total += file.largest + 1024;
  return total;
}

std::string exportSlot(const world::GameState& state, int slot, std::int64_t mtime) {
  const fs::path folder = slotFolder(state);
  if (auto problem = slotProblem(state, slot)) throw SlotMoveRefused(Why::unreadable, *problem);
  const base::Text hero = heroNameIn(folder, slot);
  if (hero.empty())
    refuse(Why::empty, base::displayName(folder / slotFileName(slotFiles()[0], slot)), 0,
           "the slot holds no adventure");
  std::vector<base::ArchiveMember> files;
  for (const auto& row : slotFiles()) {
    const std::string name = slotFileName(row, slot);
    auto found = base::findFile(folder, name);
    if (!found && !row.always) continue;
    if (auto problem = row.problem(state, slot)) throw SlotMoveRefused(Why::unreadable, *problem);
    std::string why;
    auto bytes = found ? base::readWholeFile(*found, &why) : std::nullopt;
    if (!bytes) refuse(Why::unreadable, base::displayName(folder / name), 0, why);
    if (bytes->size() > row.largest)
      refuse(
          Why::unreadable, base::displayName(*found), 0,
          "the file is larger than a slot may carry (" + std::to_string(row.largest) + " bytes)");
    files.push_back({name, *bytes});
  }
  std::vector<base::ArchiveMember> members{{slotManifestName, manifest(slot, hero, files)}};
  members.insert(members.end(), files.begin(), files.end());
  return base::writeTarArchive(members, mtime);
}

base::Text slotHeroName(const world::GameState& state, int slot) {
  try {
    return heroNameIn(slotFolder(state), slot);
  } catch (const base::DataError&) {
    return base::Text();
  }
}

std::string slotArchiveFileName(const base::Text& heroName, const base::LocalTime& date) {
  base::Text hero;
  for (char32_t c : heroName) {
    // What a file system or a download refuses, or a shell misreads, becomes a dash.
    const bool refused = c < U' ' || base::Text(U"/\\:*?\"<>|").find(c) != base::Text::npos;
    hero += refused ? U'-' : c == U' ' || c == U'\u3000' ? U'_' : c;
  }
  while (!hero.empty() && hero.back() == U'_') hero.pop_back();
  char day[16];
  std::snprintf(day, sizeof day, "%04d-%02d-%02d", date.year, date.month, date.day);
  return "ミルカドラ-" + base::toUtf8(hero) + "-" + day + ".tar";
}

MovedSlot readSlotArchive(const std::string& bytes, const std::string& shownName, int slot) {
  if (bytes.size() > largestSlotArchive())
    refuse(Why::notAnArchive, shownName, 0,
           "the file has " + std::to_string(bytes.size()) + " bytes, more than a slot (" +
               std::to_string(largestSlotArchive()) + ")");
  std::vector<base::ArchiveMember> members;
  try {
    std::uint64_t largest = 0;
    for (const auto& row : slotFiles()) largest = std::max(largest, row.largest);
    members = base::readTarArchive(bytes, shownName, largest);
  } catch (const base::DataError& e) {
    throw SlotMoveRefused(Why::notAnArchive, e);
  }
  if (members.empty() || members.front().name != slotManifestName)
    refuse(Why::notAnArchive, shownName, 0,
           std::string("expected a slot of the game, with ") + slotManifestName + " first");
  const Manifest m = readManifest(members.front().bytes, shownName + ": " + slotManifestName);

  MovedSlot moved;
  moved.fromSlot = m.slot;
  std::set<const SlotFile*> seen;
  std::vector<std::pair<const SlotFile*, std::string>> given;  // the row and its name there
  for (std::size_t i = 1; i < members.size(); ++i) {
    const auto& member = members[i];
    const SlotFile& row = checkedName(member.name, m.slot, shownName, seen);
    if (member.bytes.size() > row.largest)
      refuse(
          Why::notAnArchive, shownName + ": " + member.name, 0,
          "the file is larger than a slot may carry (" + std::to_string(row.largest) + " bytes)");
    moved.files.push_back({slotFileName(row, slot), member.bytes});
    given.emplace_back(&row, member.name);
  }
  // The manifest names the same files at the same sizes: a file lost or cut short on the way
  // shows here.
  std::vector<std::pair<std::string, std::uint64_t>> held;
  for (std::size_t i = 1; i < members.size(); ++i)
    held.emplace_back(members[i].name, members[i].bytes.size());
  auto listed = m.files;
  std::sort(listed.begin(), listed.end());
  std::sort(held.begin(), held.end());
  if (listed != held)
    refuse(Why::notAnArchive, shownName + ": " + slotManifestName, 0,
           "the manifest lists other files or sizes than the archive holds");
  for (const auto& row : slotFiles()) {
    if (row.always && !seen.count(&row))
      refuse(Why::notAnArchive, shownName + ": " + slotFileName(row, m.slot), 0,
             "the file is missing");
  }
  // Sorted as the table lists the rows: the hero's file first, then the chests'.
  std::vector<std::size_t> order(moved.files.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto rank = [&](std::size_t i) {
    return std::find_if(slotFiles().begin(), slotFiles().end(),
                        [&](const SlotFile& row) { return &row == given[i].first; }) -
           slotFiles().begin();
  };
  std::sort(order.begin(), order.end(), [&](auto a, auto b) { return rank(a) < rank(b); });
  std::vector<base::ArchiveMember> files;
  std::vector<std::pair<const SlotFile*, std::string>> names;
  for (auto i : order) {
    files.push_back(moved.files[i]);
    names.push_back(given[i]);
  }
  moved.files = files;

  // Every file goes through the checks of a slot on disk, in a folder of its own.
  ScratchFolder scratch;
  for (const auto& file : moved.files) {
    base::StagedFile written(scratch.path() / file.name, file.bytes);
    if (written.failed() || !written.commit())
      refuse(Why::notPutInPlace, file.name, 0, "the file cannot be checked: " + written.problem());
  }
  // A game state is too large for a small stack (the page's is 64 KB).
  auto check = std::make_unique<world::GameState>();
  check->saveDir = scratch.path().string();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (auto problem = names[i].first->problem(*check, slot)) {
      // Named as the archive names it, not as the scratch folder did.
      const std::string inside = fs::path(problem->file()).filename().string();
      std::string shown = shownName + ": ";
      for (const auto& n : names)
        if (base::sameFileName(slotFileName(*n.first, slot), inside)) shown += n.second;
      if (shown.size() == shownName.size() + 2) shown += inside;
      refuse(Why::badFile, shown, problem->line(), problem->problem());
    }
  }
  moved.heroName = heroNameIn(scratch.path(), slot);
  if (moved.heroName.empty())
    refuse(Why::empty, shownName + ": " + names.front().second, 0, "the slot holds no adventure");
  return moved;
}

void putSlotInPlace(const world::GameState& state, int slot, const MovedSlot& moved,
                    const base::LocalTime& now) {
  const fs::path folder = slotFolder(state);
  auto inFolder = [&](const std::string& name) {
    auto found = base::findFile(folder, name);
    return found ? *found : folder / name;
  };
  // The log of the adventure that the new one replaces stays for the teacher, beside the slot.
  if (auto oldLog = base::findFile(folder, logFileName(slot))) {
    std::string why;
    auto bytes = base::readWholeFile(*oldLog, &why);
    const fs::path kept = folder / keptLogFileName(slot, now);
    if (!bytes) refuse(Why::notPutInPlace, base::displayName(*oldLog), 0, why);
    base::StagedFile copy(kept, *bytes);
    if (copy.failed() || !copy.commit())
      refuse(Why::notPutInPlace, base::displayName(kept), 0,
             "the old learning log cannot be kept: " + copy.problem());
  }
  std::vector<NewSlotFile> files;
  for (const auto& file : moved.files) files.push_back({inFolder(file.name), file.bytes});
  std::vector<fs::path> removed;
  for (const auto& row : slotFiles()) {
    const std::string name = slotFileName(row, slot);
    const bool brought = std::any_of(moved.files.begin(), moved.files.end(),
                                     [&](const auto& f) { return f.name == name; });
    if (brought || row.always) continue;
    if (auto there = base::findFile(folder, name)) removed.push_back(*there);
  }
  try {
    replaceSlot(folder, base::numText(slot), files, removed);
  } catch (const base::DataError& e) {
    throw SlotMoveRefused(Why::notPutInPlace, e);
  }
}

}  // namespace services
