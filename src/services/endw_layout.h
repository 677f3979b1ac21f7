// The quit options endw as they look: three choices and OK and ｷｬﾝｾﾙ below them.
#pragma once

#include "base/form.h"

namespace services {

void layOutEndw(base::Form& endw);

// In the middle of the main window.
void placeEndw(base::Form& endw, const base::Form& main);

}  // namespace services
