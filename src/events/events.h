// What the people and the special squares of the field do: talk and signs, doors and crests, the
// inn and the store, chests, examining and traders.
#pragma once

namespace world {
class Game;
}

namespace events {

// Person n speaks (a talker or a sign), and, once the game is cleared, the ending lines.
void talkTo(world::Game& game, int n);
void talkAfterClear(world::Game& game, int n);

// The key doors and the door of the adventure on the hero's square.
void doorCheck(world::Game& game);
// The 紋章 command: the crest window monw.
void crestCommand(world::Game& game);

// The innkeeper and the store clerk.
void visitInn(world::Game& game);
void visitStore(world::Game& game);

// The 調べる command; fromButton: started by the button, so the focus goes back to button1.
void examine(world::Game& game, bool fromButton);
// Trader n.
void visitTrader(world::Game& game, int n);

// The level check after a step.
void levelUp(world::Game& game);

}  // namespace events
