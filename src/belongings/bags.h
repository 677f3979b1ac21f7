// The food bag and the item bag, and the window itemw that shows them.
#pragma once

#include <array>
#include <cstdint>

namespace base {
class Form;
}

namespace world {
class Game;
}

namespace belongings {

// Open the bag window on the food bag or the item bag; the result says what was done with it.
int openFoodBag(world::Game& game);
int openItemBag(world::Game& game);

// The food window of the battle: itemw at the lower right corner of the battle window.
int openFoodBagBeside(world::Game& game, const base::Form& window);

// The 食べ物 and 持ち物 commands of the field.
void foodCommand(world::Game& game);
void itemsCommand(world::Game& game);

// A bag: slots 1..8, used from slot 1 on without a gap; slot 0 keeps the number last taken out.
using Bag = std::array<std::int16_t, 9>;

// The used slots: those before the first empty one.
int usedSlots(const Bag& bag);
// Takes slot s out of the bag: slot 0 receives its number and the slots behind it move up.
void removeSlot(Bag& bag, int s);
// The best door key carried (items 1, 2, 3), 0 for none.
int keyLevel(const Bag& bag);
// Whether item t may be thrown away when the best key carried is best.
bool canThrowAway(int t, int best);

}  // namespace belongings
