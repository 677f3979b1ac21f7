// The slots as the title screen shows them: each row, what keeps a slot from being played and how
// the player is told, and where the slots are kept.
#pragma once

#include <optional>
#include <vector>

#include "base/data_error.h"
#include "world/game.h"

namespace shell {

// Why slot k cannot be played, or nothing when it can: its files (see services::slotProblem), and
// for a hero the maps the slot stands on and returns to, which must be there.
std::optional<base::DataError> titleSlotProblem(world::Game& game, int slot);

// A slot's row: the hero's name, level and the place where the adventure was saved, so that the
// player sees which adventure is which before picking one; the label alone for an empty slot and
// one that cannot be read.
base::Text slotRow(world::Game& game, int slot);

// The reason of a data error of a slot's files in the player's words. The errors of the record
// reader are the teacher's, in English, and go to the terminal; these say what they mean.
base::Text reasonInWords(const base::DataError& error);

// What tells the player that slot k cannot be read, a page each: that it cannot, why in plain
// words, the file and the line, and what to do.
std::vector<base::Text> unreadableSlotPages(int slot, const base::DataError& error);

// The line under the title that says where the adventures are kept, when it is not the usual
// place or cannot be written; empty otherwise.
base::Text saveFolderNote(const world::Game& game);

// Whether this copy of the game may write its save folder.
bool saveFolderWritable(const world::Game& game);

// The pages that warn, before play, that the save folder cannot be written.
std::vector<base::Text> unwritableSaveFolderPages(const world::Game& game);

}  // namespace shell
