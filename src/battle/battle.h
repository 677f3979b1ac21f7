// Battles: the encounter roll, the opening of a fight, and the last master's sequence.
#pragma once

namespace world {
class Game;
}

namespace battle {

// The roll of the field's step and, when a monster comes, the whole battle.
void startBattle(world::Game& game);
// Opens a fight with monsterSlot and problemSet already set and the slot's file loaded: the status,
// the problem and the battle window. Returns when the window has closed.
void openFight(world::Game& game);
// Loads the monster file of map slot s unless the slot holds it already.
void loadMonsterFile(world::Game& game, int slot);
// The last master (person kind 8).
void fightLastMaster(world::Game& game);

}  // namespace battle
