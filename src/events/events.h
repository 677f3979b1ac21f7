// What the people and the special squares of the field do: talk and signs, doors and crests, the
// inn and the store, chests, examining and traders.
#pragma once

namespace shell {
class Game;
}

namespace events {

// Person n speaks (a talker or a sign), and, once the game is cleared, the ending lines.
void talkTo(shell::Game& game, int n);
void talkAfterClear(shell::Game& game, int n);

// The key doors and the door of the adventure on the hero's square.
void doorCheck(shell::Game& game);
// The 紋章 command: the crest window monw.
void crestCommand(shell::Game& game);

// The innkeeper and the store clerk.
void visitInn(shell::Game& game);
void visitStore(shell::Game& game);

// The 調べる command; fromButton: started by the button, so the focus goes back to button1.
void examine(shell::Game& game, bool fromButton);
// Trader n.
void visitTrader(shell::Game& game, int n);

// The level check after a step.
void levelUp(shell::Game& game);

}  // namespace events
