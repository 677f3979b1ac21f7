// Inside the answers room: an answer as its lines of solutions, each solution standing alone.
#pragma once

#include <vector>

#include "answers/answers.h"

namespace answers {

// The lines of an answer (one, or two for a brace), each as its items: a bare value after a
// relation of two sides takes that relation's first side and relation ("x=2,3" is x=2 and x=3),
// and an item holding ± stands as two items, all its ± taken as + and then as -. One line of two
// values of two letters ("x=2,y=1") is the two lines of a brace.
std::vector<std::vector<Node>> linesOf(const Node& answer);

// Whether a tree holds a ± anywhere.
bool holdsPlusMinus(const Node& t);

// The tree with every ± taken as + (sign 1) or as - (sign -1).
Node withSign(const Node& t, int sign);

}  // namespace answers
