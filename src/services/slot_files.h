// The files a save slot is made of, one row each, in the save folder: what moves with a slot from
// one machine to another, and what a save of the slot puts in place as one. A new side file of a
// slot is a new row here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/data_error.h"
#include "world/game_state.h"

namespace services {

struct SlotFile {
  const char* stem;       // "SAVE": the file of slot 3 is SAVE3.DAT
  const char* extension;  // ".DAT"
  // Whether every slot has the file; a slot lacks a side file until it is first written.
  bool always;
  // The most bytes a slot brought from elsewhere may carry in it.
  std::uint64_t largest;
  // Why the file of slot in the state's save folder cannot be used, or nothing; called only when
  // the file is there. The hero's and the chests' files are read together, by the first row.
  std::optional<base::DataError> (*problem)(const world::GameState& state, int slot);
};

// Every file of a slot, the hero's file SAVE<k>.DAT first and the chests' TAKARA<k>.DAT second.
const std::vector<SlotFile>& slotFiles();

// "SAVE3.DAT" for the row and slot 3.
std::string slotFileName(const SlotFile& file, int slot);

// The row whose file of some slot 1..8 is name, and that slot, matched without regard to case.
struct NamedSlotFile {
  const SlotFile* file;
  int slot;
};
std::optional<NamedSlotFile> slotFileNamed(const std::string& name);

}  // namespace services
