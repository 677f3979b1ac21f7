// The main window rpgw as it looks: its own properties, the controls of the title screen and of
// the field, and the pictures of the arrow pads. The flow only shows, hides and fills them.
#pragma once

#include "base/form.h"
#include "world/command.h"

namespace world {

// The size the main window keeps, on the title screen and on the field alike.
inline constexpr int rpgwWidth = 9660;
inline constexpr int rpgwHeight = 7275;

// Gives the form the main window's properties and every control, title and field.
void layOutRpgw(base::Form& rpgw);

// Puts the main window back at the screen's upper left corner in its own size.
void placeRpgwAtStart(base::Form& rpgw);

// Draws the pad of a step (walkLeft to walkDown) as a pale square with a dark triangle pointing
// the way, or, when it cannot be pressed, with its triangle grey and etched.
void drawArrowPad(base::Picture& pad, Command walk, bool enabled);

}  // namespace world
