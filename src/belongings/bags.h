// The food bag and the item bag, and the window itemw that shows them.
#pragma once

namespace shell {
class Game;
}

namespace belongings {

// Open the bag window on the food bag or the item bag; the result says what was done with it.
int openFoodBag(shell::Game& game);
int openItemBag(shell::Game& game);

// The 食べ物 and 持ち物 commands of the field.
void foodCommand(shell::Game& game);
void itemsCommand(shell::Game& game);

}  // namespace belongings
