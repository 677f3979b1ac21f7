// The eight save slots and the new-game template: SAVE<k>.DAT and TAKARA<k>.DAT in the save folder.
#pragma once

#include <optional>

#include "base/data_error.h"
#include "world/game.h"

namespace services {

// The folder of the slots: the one the platform chose, else DATA1 of the game's data.
const std::string& slotFolder(const world::GameState& state);

// The label of slot k on the title screen: the stored hero name, "未登録" for an empty slot, or
// unreadableSlot when the slot's files cannot be read. A slot that holds a hero is read whole, so
// that a file cut short shows here already and the other slots stay usable.
base::Text readSlotLabel(world::Game& game, int slot);

// The hero a readable slot holds, for the title's list: the level and the map the slot was saved
// on. None for an empty slot or one whose files cannot be read.
struct SlotHero {
  world::I2 level = 0;
  world::I2 mapNo = 0;
  world::I2 lastTownMap = 0;
};
std::optional<SlotHero> readSlotHero(world::Game& game, int slot);

// Why slot k cannot be read, or nothing when it can: a record of a cut-off save that cannot be
// trusted, a file missing, too large or not a file, or a field that breaks the rules. An empty
// slot is read whole too.
std::optional<base::DataError> slotProblem(const world::GameState& state, int slot);

// The label of a slot whose files cannot be read.
extern const base::Text unreadableSlot;

// Reads slot s (0 the template) into the game state. The stored name replaces heroName only when
// s is not 0. A save of the slot that was cut off is finished first. A missing or malformed file
// raises DataError and leaves the game state as it was.
void readSlot(world::Game& game, int slot);

// A save that could not be finished. file() names the file that could not be written.
class SaveFailure : public base::DataError {
 public:
  SaveFailure(std::string file, std::string problem, bool partly)
      : DataError(std::move(file), 0, std::move(problem)), partly_(partly) {}
  // True when SAVE<k>.DAT holds the new hero but TAKARA<k>.DAT still the old chests.
  bool partly() const { return partly_; }

 private:
  bool partly_;
};

// Writes slot k. Both files are written beside the old ones first and only then put in their
// place as one pair (see slot_pairs.h), so a failure to write either (a full disk, a read-only
// folder) leaves the whole old slot; it raises SaveFailure.
void saveGame(world::Game& game, const base::Text& slot);

}  // namespace services
