// The confirmation okw as it looks: the line that says what starts, and OK and ｷｬﾝｾﾙ below it.
#pragma once

#include "base/form.h"

namespace shell {

void layOutOkw(base::Form& okw);

// In its own size, a little right of the main window's middle and above it, where it has always
// stood.
void placeOkw(base::Form& okw, const base::Form& main);

}  // namespace shell
