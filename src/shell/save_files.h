// The eight save slots and the new-game template: SAVE<k>.DAT and TAKARA<k>.DAT in DATA1.
#pragma once

#include "shell/game.h"

namespace shell {

// The label of slot k on the title screen: the stored hero name, or "未登録" for an empty slot.
Text readSlotLabel(Game& game, int slot);

// Reads slot s (0 the template) into the game state. The stored name replaces heroName only when
// s is not 0. A missing or malformed file raises DataError.
void readSlot(Game& game, int slot);

// Writes slot k. Each file is replaced atomically, so a failure leaves the old slot readable; a
// failure raises DataError naming the file.
void saveGame(Game& game, const Text& slot);

}  // namespace shell
