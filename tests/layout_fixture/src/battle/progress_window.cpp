// Windows made in a file that is not named after their forms, and by a class that is not either.
#include "battle/battle_window.h"

namespace battle {

Pracw::Pracw() : base::Form("pracw") {}  // found

Window::Window() : Form("deadw") {}  // found

}  // namespace battle
