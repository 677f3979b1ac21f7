// An answer code as a line of plain text a teacher reads, the way the battle draws it: x2j is x²,
// k3k2k is 2/3 (the denominator is typed first), r2r is √2, 8/2 is 8÷2. Every text of a code
// that is not a picture (the report, the 成績 window, the log's problem texts) is made here.
#pragma once

#include "base/text.h"

namespace formula {

// The code as one line: powers as raised digits, a fraction as its numerator, a slash and its
// denominator, each part bracketed unless it is a single term (a number, a letter, a root); a root
// as √ before what is under it, bracketed unless it is a number or a letter; the signs as the
// battle draws them (± × ÷ ≦ ≧); the two lines of a brace separated by "，". A structure left open
// shows what was typed of it.
base::Text readableAnswer(const base::Text& code);

}  // namespace formula
