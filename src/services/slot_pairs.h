// The two files of a save slot, SAVE<k>.DAT and TAKARA<k>.DAT, replaced as one pair: a save cut
// off at any moment (the process killed, the machine switched off after the disk was flushed)
// leaves the old pair or the new pair, never a new hero beside old chests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/data_error.h"

#include "base/text.h"

namespace services {

using base::Text;

// A slot file and what it is to hold.
struct NewSlotFile {
  std::filesystem::path path;
  std::string bytes;
};

// Puts the hero's file and the chests' file of slot in place as one pair. A file that cannot be
// written raises SaveFailure (see saveGame); so does a file that cannot be put in place. When the
// hero's file was replaced and the chests' cannot be, the failure is partly(): the record of the
// pair stays with the chests' temporary, and the pair is finished when the slot is next repaired.
void replacePair(const std::filesystem::path& folder, const base::Text& slot,
                 const NewSlotFile& hero, const NewSlotFile& chests);

// The same for a whole slot: files (the hero's, the chests' and any side files) replace their own
// and the side files named in removed go, all as one: a stop in the middle leaves the old slot or
// the new one. The failures are those of replacePair.
void replaceSlot(const std::filesystem::path& folder, const base::Text& slot,
                 const std::vector<NewSlotFile>& files,
                 const std::vector<std::filesystem::path>& removed);

// A save whose record is sound but whose file cannot be put in place (a folder stands where the
// file should be): target() is the file.
class PairNotFinished : public base::DataError {
 public:
  PairNotFinished(std::string file, int line, std::string problem, std::string target)
      : DataError(std::move(file), line, std::move(problem)), target_(std::move(target)) {}
  const std::string& target() const { return target_; }

 private:
  std::string target_;
};

// Finishes a save of slot that was cut off, if there is one. A record of a cut-off save that
// cannot be trusted raises DataError naming it, and the slot stays as it is; a file that cannot be
// put in place raises PairNotFinished.
void repairSlot(const std::filesystem::path& folder, int slot);

// At start-up, while this copy of the game holds the save folder alone: finishes every cut-off
// save of slots 1..8, then removes the temporary files that saves cut off earlier left behind.
// Only files named as the game names its temporaries are removed, and none of a slot whose record
// cannot be trusted: that slot stays as it is, and its error is returned (one for each such slot)
// while the other slots are settled.
std::vector<base::DataError> repairSlots(const std::filesystem::path& folder);

// The checksum of a slot file's content that the record of a save under way keeps.
std::int32_t slotFileChecksum(const std::string& bytes);

// Whether name is one of the game's temporary slot files (".SAVE3.DAT.<process>.<n>").
bool isTemporarySlotFile(const std::string& name);

}  // namespace services
