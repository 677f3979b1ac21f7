// The 成績 window seisekiw as it looks: a title and a summary, four headed lists on the left, two
// charts on the right and the close button. The flow fills the captions, the lists and the charts.
#pragma once

#include "base/form.h"

namespace services {

void layOutSeisekiw(base::Form& seisekiw);

// Beside the main window, at the height of its top, so that the game stays in sight.
void placeSeisekiwBeside(base::Form& seisekiw, const base::Form& main);

}  // namespace services
