// The review of missed problems, when the adventure plays with it: a problem answered wrong comes
// back at the next meeting of a monster of its file, and each right answer lets it wait longer,
// box by box, until the rotation alone brings it back. Without review the rotation draws alone.
#pragma once

#include <string>

namespace world {
class Game;
struct ReviewState;
}  // namespace world

namespace battle {

// Meetings of its file a problem of box b waits before it is due again: 1, 2, 4, 8.
int reviewInterval(int box);

// The problem monster m poses at this meeting: with review, the problem of its file most due
// (the lowest box, then the longest waiting, then the lowest number), and when none is due the
// rotation's next as without review. The meeting is counted for the file.
int drawProblem(world::Game& game, int monster);

// The problem a review would draw at the meeting now counted for file: 0 when none is due.
int dueProblem(const world::ReviewState& review, const std::string& file);

// The first answer of a battle to problem `problem` of file: wrong puts it in the first box, right
// moves it up a box, and right in the last lets it go. Nothing without review.
void noteFirstAnswer(world::Game& game, const std::string& file, int problem, bool right);

}  // namespace battle
