// The field acts on commands: a click on a pad or a button and a key both arrive here as a
// world::Command, and so does a bot's. One table of commands says which keys send each, what it
// does, and what differs between its button and its key.
#pragma once

#include <optional>

#include "world/command.h"
#include "world/game.h"

namespace field {

// Where a command came from. A button's command gives the focus back to button1 afterwards; a
// key's leaves it where it was.
enum class From { button, key };

// Carries out the command. The caller has checked that the field offers it (FieldView::offers).
void perform(world::Game& game, world::Command command, From from);

// The command a key-down's virtual-key code stands for. The letter keys count with their
// lower-case character code and the half-width kana their key carries; the numeric keypad and
// the function keys share the codes.
std::optional<world::Command> commandForKey(int keyCode);
// The first key-down code the command's row names (the arrows, the letters as capitals).
int keyOfCommand(world::Command command);

// A key-down previewed by the main window: one command per press, and only one the field offers.
void fieldKey(world::Game& game, int keyCode);
// A key-up previewed by the main window.
void fieldKeyUp(world::Game& game);

}  // namespace field
