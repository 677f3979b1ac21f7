// An answer code as a line of plain text a teacher reads: x2j is x², k3k2k is 3/2, r2 is √2.
#pragma once

#include "base/text.h"

namespace formula {

// The code as one line: powers as raised digits, fractions with a slash (the parts bracketed
// when longer than one character), the signs of the keypad as they are printed on it, and the two
// lines of a brace separated by "，".
base::Text readableAnswer(const base::Text& code);

}  // namespace formula
