// The battle's OK notice clickw as it looks: one line and its OK button.
#pragma once

#include "base/form.h"

namespace services {

void layOutClickw(base::Form& clickw);

// The notice's own size, which it takes again as it opens wherever the battle placed it.
void sizeClickw(base::Form& clickw);

}  // namespace services
