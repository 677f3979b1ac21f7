// The message window textw as it looks: the box mado that the pages are printed into, and はい,
// いいえ and PUSH below it, hidden until the flow shows the ones a message needs.
#pragma once

#include "base/form.h"

namespace services {

void layOutTextw(base::Form& textw);

// In the middle of the main window, in the window's own size.
void placeTextw(base::Form& textw, const base::Form& main);

}  // namespace services
