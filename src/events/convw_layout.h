// The store window convw as it looks: the clerk's box mado, はい, いいえ and Push under it, then
// 買う with the line picked, 選ぶ with the list of foods, and ｷｬﾝｾﾙ. The flow shows each in turn.
#pragma once

#include "base/form.h"

namespace events {

void layOutConvw(base::Form& convw);

// In the middle of the main window.
void placeConvw(base::Form& convw, const base::Form& main);

}  // namespace events
