// The crest window monw as it looks: the box mado of the crests' names and its Push button.
#pragma once

#include "base/form.h"

namespace events {

void layOutMonw(base::Form& monw);

// In the middle of the main window, in the size it opens with, narrower and taller than its design.
void placeMonw(base::Form& monw, const base::Form& main);

}  // namespace events
