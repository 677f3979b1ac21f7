// A slot moved to or from another machine, as the pupil meets it: the words that tell why a slot
// cannot go or come, the question before an adventure is replaced, and the title's list after.
// The archive itself and its checks are services::slot_transfer's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/slot_transfer.h"
#include "world/game.h"

namespace shell {

// What tells the pupil that a slot could not be exported (exporting) or read in: why in plain
// words, the file and the line, and what became of the slot.
std::vector<base::Text> slotMoveRefusalPages(const services::SlotMoveRefused& refused,
                                             bool exporting);

// The question asked before slot k, which holds hero's adventure, is replaced by the incoming
// one's.
base::Text replaceAdventureQuestion(int slot, const base::Text& hero, const base::Text& incoming);

// What tells the pupil that the adventure is now in slot k.
base::Text slotImportedText(int slot, const base::Text& hero);

// An archive offered for download: its bytes and the name it takes.
struct ExportedSlot {
  std::string bytes;
  std::string fileName;
};

// On the title screen: the slot picked in its list, exported. A slot not picked, or one that
// cannot be exported, is told in the message window (and the technical reason on stderr).
std::optional<ExportedSlot> exportPickedSlot(world::Game& game);

// On the title screen: the archive (shownName names it) read into the slot picked in its list,
// after asking when the slot holds an adventure. A refusal is told in the message window and on
// stderr, and nothing changes; the list shows the slot as it is after.
void importIntoPickedSlot(world::Game& game, const std::string& bytes,
                          const std::string& shownName);

}  // namespace shell
