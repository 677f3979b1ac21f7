// The bag window itemw as it looks: the two actions, OK, 選ぶ and ｷｬﾝｾﾙ on the left, the line
// picked and the list of the bag on the right; the actions and OK hidden until a line is picked.
#pragma once

#include "base/form.h"

namespace belongings {

// Gives the form its design place and size over a main window at the screen's corner.
void layOutItemw(base::Form& itemw);

// The food bag on the field: the design place, following the main window where the player moved
// it.
void placeFoodBag(base::Form& itemw, const base::Form& main);
// The food bag beside a fight: at the lower right corner of the battle window, a little inside.
void placeFoodBagBeside(base::Form& itemw, const base::Form& window);
// The item bag: in the middle of the main window, in a larger size.
void placeItemBag(base::Form& itemw, const base::Form& main);

}  // namespace belongings
