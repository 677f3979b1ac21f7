#include "services/slot_pairs.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "base/data_error.h"
#include "base/files.h"
#include "base/records.h"
#include "services/save_files.h"
#include "services/slot_files.h"

// Why a slot read after a save was cut off is always the old pair or the new pair.
//
// A save writes both new files under temporary names beside the old ones and flushes them. Only
// then does it put SAVING<k>.DAT in place, by one rename: the record of the pair, which names for
// each file its temporary and the size and checksum of the new content. Then it renames the
// temporaries over SAVE<k>.DAT and TAKARA<k>.DAT, and last removes SAVING<k>.DAT.
//
// - Cut off before SAVING<k>.DAT is in place: nothing has been renamed over the slot, which is the
//   old pair. Its temporaries are stale, and start-up removes them.
// - Cut off while SAVING<k>.DAT is in place: both temporaries were whole before it was. A rename
//   is atomic, so each slot file is either still the old one with its temporary beside it, or
//   already the new one with its temporary gone. Nothing but a save and this repair renames or
//   removes a temporary named in a record (start-up removes stale temporaries only once every
//   record is settled, and one copy of the game holds the folder at a time). Renaming the
//   temporaries that are still there therefore gives the new pair. The repair removes the record
//   last, so a repair cut off in turn is simply done again, with the same result.
//
// A temporary whose content does not match the record cannot come from a save cut off this way
// (a hand-edited folder, a disk that lost data): the repair then renames nothing and says so.
//
// A save that fails while the game runs before anything was renamed (a full disk, a read-only
// folder) removes its record before its temporaries: the old pair is what the player was told
// is kept, never finished later behind their back. A save whose hero's file was renamed but whose
// chests' file cannot be (a folder where the file should be) leaves its record and the chests'
// temporary: the slot is then the new pair, put whole in place as soon as the chests' file can
// be, and unreadable until then. Slots without a record are read as they are.
//
// A record that cannot be trusted makes its slot unreadable and touches nothing; the other slots
// are settled as usual.

namespace services {

namespace {

std::string recordName(const std::string& slot) {
  return "SAVING" + slot + ".DAT";
}

// Strips ".<digits>" from the end of name; false when it does not end so.
bool stripNumber(std::string& name) {
  auto dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 == name.size()) return false;
  if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(dot) + 1, name.end(),
                   [](unsigned char c) { return std::isdigit(c); }))
    return false;
  name.resize(dot);
  return true;
}

// The file that name is a temporary of (".SAVE3.DAT.12.1" gives "SAVE3.DAT"), if it is one.
std::optional<std::string> temporaryOf(const std::string& name) {
  std::string rest = name;
  if (rest.size() < 2 || rest[0] != '.' || !stripNumber(rest) || !stripNumber(rest)) {
    return std::nullopt;
  }
  return rest.substr(1);
}

[[noreturn]] void failSave(const std::filesystem::path& path, const std::string& problem,
                           bool partly) {
  throw SaveFailure(base::displayName(path), "the save file cannot be written: " + problem, partly);
}

struct PendingFile {
  std::string target;
  std::string temporary;
  std::int32_t size;
  std::int32_t sum;
  int line;
};

// The size a record gives a side file the slot no longer has.
constexpr std::int32_t removedSize = -1;

PendingFile readPending(base::RecordReader& record) {
  PendingFile file;
  file.line = record.line();
  file.target = base::toUtf8(record.readText());
  file.temporary = base::toUtf8(record.readText());
  file.size = record.readI4();
  file.sum = record.readI4();
  return file;
}

}  // namespace

std::int32_t slotFileChecksum(const std::string& bytes) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : bytes) hash = (hash ^ c) * 16777619u;
  return static_cast<std::int32_t>(hash);
}

bool isTemporarySlotFile(const std::string& name) {
  auto of = temporaryOf(name);
  if (!of) return false;
  if (slotFileNamed(*of)) return true;
  for (int k = 1; k <= 8; ++k) {
    if (base::sameFileName(*of, recordName(std::to_string(k)))) return true;
  }
  return false;
}

void replacePair(const std::filesystem::path& folder, const base::Text& slot,
                 const NewSlotFile& hero, const NewSlotFile& chests) {
  replaceSlot(folder, slot, {hero, chests}, {});
}

void replaceSlot(const std::filesystem::path& folder, const base::Text& slot,
                 const std::vector<NewSlotFile>& files,
                 const std::vector<std::filesystem::path>& removed) {
  // An earlier save of the slot whose pair is half in place is finished first: a new record must
  // not take the place of its record, or the half pair would stay torn when the new save failed.
  try {
    repairSlot(folder, base::wholeValue(slot));
  } catch (const PairNotFinished& blocked) {
    const std::string problem = blocked.problem();
    failSave(blocked.target(), problem.substr(problem.find(": ") + 2), true);
  } catch (const base::DataError&) {
    // A record that cannot be trusted names nothing the new pair needs: the new record replaces it.
  }
  std::vector<std::unique_ptr<base::StagedFile>> staged;
  for (const auto& file : files) {
    staged.push_back(std::make_unique<base::StagedFile>(file.path, file.bytes));
    if (staged.back()->failed()) failSave(file.path, staged.back()->problem(), false);
  }

  base::RecordWriter record;
  for (std::size_t i = 0; i < files.size(); ++i) {
    record.text(base::fromUtf8(files[i].path.filename().string()));
    record.text(base::fromUtf8(staged[i]->temporaryName()));
    record.number(static_cast<std::int64_t>(files[i].bytes.size()));
    record.number(slotFileChecksum(files[i].bytes));
    record.endRecord();
  }
  for (const auto& gone : removed) {
    record.text(base::fromUtf8(gone.filename().string()));
    record.text(base::Text());
    record.number(removedSize);
    record.number(0);
    record.endRecord();
  }
  auto recordPath = folder / recordName(base::toUtf8(slot));
  {
    base::StagedFile pending(recordPath, record.bytes(base::displayName(recordPath)));
    if (pending.failed() || !pending.commit()) failSave(recordPath, pending.problem(), false);
  }
  // From here on the new pair is the slot: a cut-off save is finished at the next start.
  if (!staged[0]->commit()) {
    // Nothing is renamed yet: the old pair stays, and the record must not finish it later.
    std::string problem = staged[0]->problem();
    ::unlink(recordPath.c_str());
    base::syncFolder(folder);
    failSave(files[0].path, problem, false);
  }
  for (std::size_t i = 1; i < files.size(); ++i) {
    if (staged[i]->commit()) continue;
    // The hero's file is the new one already. The record and the temporaries that are left stay,
    // so that the slot is never the new hero beside the old chests: the next start (or the next
    // reading of the slot) finishes the pair once the files can be put in place.
    for (std::size_t j = i; j < files.size(); ++j) staged[j]->keepTemporary();
    failSave(files[i].path, staged[i]->problem(), true);
  }
  for (const auto& gone : removed) ::unlink(gone.c_str());
  ::unlink(recordPath.c_str());
  base::syncFolder(folder);
}

void repairSlot(const std::filesystem::path& folder, int slot) {
  std::string k = std::to_string(slot);
  if (!base::findFile(folder, recordName(k))) return;
  auto record = base::RecordReader::open(folder, recordName(k));
  std::vector<PendingFile> files;
  for (const std::string& expected : {"SAVE" + k + ".DAT", "TAKARA" + k + ".DAT"}) {
    files.push_back(readPending(record));
    if (!base::sameFileName(files.back().target, expected))
      throw base::DataError(record.fileName(), files.back().line, "expected the name " + expected);
  }
  // The slot's side files follow, each replaced or removed with the pair.
  while (!record.atEnd()) {
    files.push_back(readPending(record));
    auto named = slotFileNamed(files.back().target);
    if (!named || named->slot != slot || named->file->always)
      throw base::DataError(record.fileName(), files.back().line,
                            "expected two records and then side files of slot " + k + ", found " +
                                files.back().target);
  }
  for (const auto& file : files) {
    auto of = temporaryOf(file.temporary);
    const bool removal =
        &file - files.data() >= 2 && file.temporary.empty() && file.size == removedSize;
    if (!removal && (!of || *of != file.target)) {
      throw base::DataError(record.fileName(), file.line,
                            "expected a temporary file of " + file.target);
    }
  }

  auto fail = [&](const PendingFile& file, const std::string& problem) {
    throw base::DataError(record.fileName(), file.line, problem);
  };
  std::vector<const PendingFile*> toRename, toRemove;
  for (const auto& file : files) {
    if (file.temporary.empty()) {
      toRemove.push_back(&file);
      continue;
    }
    std::error_code ec;
    auto status = std::filesystem::symlink_status(folder / file.temporary, ec);
    if (!std::filesystem::exists(status)) continue;  // already renamed
    auto bytes = std::filesystem::is_regular_file(status)
                     ? base::readWholeFile(folder / file.temporary)
                     : std::nullopt;
    if (!bytes || static_cast<std::int64_t>(bytes->size()) != file.size ||
        slotFileChecksum(*bytes) != file.sum) {
      fail(file, "the new " + file.target + " in " + file.temporary +
                     " is not whole; remove the one or the other");
    }
    toRename.push_back(&file);
  }
  for (const auto* file : toRename) {
    auto from = folder / file->temporary;
    auto to = folder / file->target;
    if (::rename(from.c_str(), to.c_str()) != 0) {
      throw PairNotFinished(
          record.fileName(), file->line,
          "the saved " + file->target + " cannot be put in place: " + std::strerror(errno),
          (folder / file->target).string());
    }
  }
  for (const auto* file : toRemove) {
    if (auto found = base::findFile(folder, file->target)) ::unlink(found->c_str());
  }
  base::syncFolder(folder);
  auto recordPath = folder / recordName(k);
  if (auto found = base::findFile(folder, recordName(k))) recordPath = *found;
  if (::unlink(recordPath.c_str()) != 0) {
    throw base::DataError(record.fileName(), 0,
                          std::string("the file cannot be removed: ") + std::strerror(errno));
  }
  base::syncFolder(folder);
}

std::vector<base::DataError> repairSlots(const std::filesystem::path& folder) {
  std::vector<base::DataError> unsettled;
  std::vector<int> unsettledSlots;
  for (int k = 1; k <= 8; ++k) {
    try {
      repairSlot(folder, k);
    } catch (const base::DataError& e) {
      unsettled.push_back(e);
      unsettledSlots.push_back(k);
    }
  }
  // The temporaries a record still names may yet finish its save.
  auto named = [&](const std::string& name) {
    auto of = temporaryOf(name);
    auto file = of ? slotFileNamed(*of) : std::nullopt;
    return file && std::find(unsettledSlots.begin(), unsettledSlots.end(), file->slot) !=
                       unsettledSlots.end();
  };
  std::error_code ec;
  std::vector<std::filesystem::path> stale;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code typeError;
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(typeError) && !entry.is_symlink(typeError) &&
        isTemporarySlotFile(name) && !named(name)) {
      stale.push_back(entry.path());
    }
  }
  for (const auto& path : stale) ::unlink(path.c_str());
  if (!stale.empty()) base::syncFolder(folder);
  return unsettled;
}

}  // namespace services
