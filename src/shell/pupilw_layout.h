// The pupil window as it looks: what it asks, the box for the 出席番号, a line for what is wrong
// with it, and ＯＫ.
#pragma once

#include "base/form.h"

namespace shell {

void layOutPupilw(base::Form& pupilw);

// In its own size, in the middle of the main window.
void placePupilw(base::Form& pupilw, const base::Form& main);

}  // namespace shell
