// The main window rpgw: first the title screen, then the field. Its controls are laid out in
// world/rpgw_layout.cpp; what its events start lies on the floors above, and shell::RpgwEvents
// answers them.
#pragma once

#include "base/form.h"
#include "world/field_view.h"

namespace world {

class Game;

// The title screen's button that opens the 成績 of the picked slot.
inline constexpr char titleProgressButton[] = "Command9";
// The line under the title that says where the adventures are kept, when the player must know.
inline constexpr char titleSaveFolderNote[] = "Label14";

class Rpgw : public base::Form {
 public:
  Rpgw();

  // The field's controls by their roles.
  const FieldView view;

 private:
  static Rpgw& withControls(Rpgw& self);
};

// Enables or disables the four arrow pads, button1 to button4, and draws them to match.
void enableArrowPads(Rpgw& rpgw, bool enabled);

// Sets the main window's caption from mapTitle.
void setCaption(Game& game);

}  // namespace world
