// The columns a code takes in a formula box, counted on the reader's tree as the formula routine
// lays a code out: a fraction as wide as its wider part, a root its sign and what is under it (the
// closing mark takes none), a raised digit one column and its power mark none, a brace its wider
// line.
#pragma once

#include "answers/answers.h"

namespace answers {

// The columns of a tree (read, or read as typed), a fraction taking fractionMargin columns more
// than its wider part (0 as the routine draws it; the problem generators leave 1 to spare).
int columnsOf(const Node& tree, int fractionMargin = 0);

}  // namespace answers
