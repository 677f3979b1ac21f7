// Answer code typed key by key into the battle window's own formula routine, as a pupil's keypad or
// the battle's posing of a problem types it: what it refuses, where it runs out of columns and
// whether its drawing stays inside the box.
#pragma once

#include <cstddef>

#include "base/picture.h"
#include "base/text.h"

namespace checker {

// The battle window's formula boxes, in pixels: pracg1, pracg2 and the answer box kaitouw.
struct BoxSize {
  int width, height;
};
BoxSize boxSize(int target);
// A blank picture of the box's size.
base::Picture boxPicture(int target);

struct Typing {
  base::Text typed;  // what the routine hands over at the end code
  // The first key the routine refused (0-based) and whether it was refused because the line had
  // no column left; npos when every key was taken.
  std::size_t refusedAt = base::Text::npos;
  bool outOfColumns = false;
  // Some ink fell outside the box (a second line in the first problem box, for one).
  bool outsideBox = false;
};

// Types code into the box target (1, 2 or 3) from an empty formula and ends it with the end code
// unless the code ends in one itself.
Typing typeCode(const base::Text& code, int target);

}  // namespace checker
