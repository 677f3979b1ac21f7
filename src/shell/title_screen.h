// The title screen's flows: picking a slot, accepting the name and the name box's checks; the
// confirmation okw (shell/okw.h) starts the adventure or goes back to them.
#pragma once

#include "base/data_error.h"
#include "base/form.h"
#include "world/game.h"

namespace shell {

// The start-up sequence of the main window, up to the title screen waiting for the player.
void startUp(world::Game& game);

// A click on List1: the slot of the clicked row becomes the selected slot.
void pickSlot(world::Game& game);

// Enter in the name box or a click on ok. A name that cannot be taken (none, only blanks, the
// empty slot's label, or no slot picked) is refused with the reason in the message window, and the
// focus goes back into the name box.
void acceptName(world::Game& game);

// A character typed into the name box: a double quote is refused, and the player told why.
void nameKeyPress(world::Game& game, int& keyAscii);

// The name box was edited by other ways than typing (pasting, an input method): whatever the save
// files cannot hold is taken out again, and the player told why.
void nameEdited(world::Game& game);

// The steps between encounter rolls for the problem-count scroll bar's value.
world::I2 encounterStepsFor(int scrollValue);

// The label of an empty slot.
extern const base::Text notRecorded;

// Why the name in Text1 cannot start an adventure, or nothing when it can.
base::Text nameRefusal(world::Game& game);

// The title screen as it was before the slot was confirmed, but for the chosen slot.
void clearChoice(world::Game& game);

// The slot's files could not be read: the player is told why and where, and chooses again. The
// teacher finds the reader's own words on the terminal.
void tellUnreadableSlot(world::Game& game, int slot, const base::DataError& error);

}  // namespace shell

namespace shell {

// The name as the save files can hold it and give it back unchanged: no double quote, only
// characters of the data files' code page (a sign the code page keeps only as its full-width twin
// becomes that twin), at most 8 characters.
base::Text storableName(const base::Text& name);

}  // namespace shell
