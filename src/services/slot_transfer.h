// A slot as one file that moves with the pupil from one machine or browser to another, and gives
// the teacher the learning log: a ustar archive of the slot's files (see slot_files.h) with a
// small manifest first, which any archiver opens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/data_error.h"
#include "base/tar_archive.h"
#include "world/game_state.h"

namespace services {

// The manifest's name in the archive, and the version of the format this game writes and reads.
extern const char* const slotManifestName;
constexpr int slotArchiveFormat = 1;

// The largest archive read: every file of a slot at its largest, with room for the headers.
std::uint64_t largestSlotArchive();

// A slot that cannot be moved. file() names the archive or the file in it, problem() says what is
// wrong in English, for the terminal; the pupil is told in words by the title screen.
class SlotMoveRefused : public base::DataError {
 public:
  enum class Why {
    empty,         // the slot to export holds no adventure
    unreadable,    // the slot to export cannot be read
    notAnArchive,  // the file is no slot of this game: not an archive, damaged, cut short
    newerFormat,   // written by a later version of the game
    badFile,       // a file in it fails the checks a slot on disk goes through
    notPutInPlace  // the slot could not be written; the old one stays
  };
  SlotMoveRefused(Why why, const base::DataError& error)
      : DataError(error.file(), error.line(), error.problem()), why_(why) {}
  Why why() const { return why_; }

 private:
  Why why_;
};

// The archive of slot k of the state's save folder, dated mtime. An empty slot or one that does
// not pass its checks raises SlotMoveRefused.
std::string exportSlot(const world::GameState& state, int slot, std::int64_t mtime);

// The hero of slot k as the title shows the name; empty for an empty slot or one whose hero's
// file cannot be read.
base::Text slotHeroName(const world::GameState& state, int slot);

// The file name a download of the archive takes: the game's name, the hero's and the date
// ("ミルカドラ-たろう-2027-01-01.tar"), with nothing a file system refuses.
std::string slotArchiveFileName(const base::Text& heroName, const base::LocalTime& date);

// A slot read from an archive and checked as a slot on disk, ready to be put in place.
struct MovedSlot {
  base::Text heroName;
  // Each file of the slot the archive holds, under the name it takes in the slot it goes to.
  std::vector<base::ArchiveMember> files;
  int fromSlot = 0;
};

// Reads the archive (shownName names it in errors) whole and checks it for slot k: the manifest,
// the names of its files (no folder, only the files of a slot), their sizes, and every file as
// a slot on disk is checked, in a scratch folder. Nothing of the save folder is touched. A file
// that fails raises SlotMoveRefused.
MovedSlot readSlotArchive(const std::string& bytes, const std::string& shownName, int slot);

// Puts a checked slot in place as slot k of the state's save folder, as one: a stop in the middle
// leaves the old slot or the new one. The learning log follows the adventure: the slot's log
// becomes the archive's, and the log the slot had is kept under the dated name a new adventure
// gives it (see startNewLog), now being the date. A failure raises SlotMoveRefused, and the old
// slot stays.
void putSlotInPlace(const world::GameState& state, int slot, const MovedSlot& moved,
                    const base::LocalTime& now);

}  // namespace services
