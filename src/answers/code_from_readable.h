// Answer code from the readable text a teacher types: 3/4 is k4k3k (the denominator is typed
// first), √2 is r2r, x^2, x² (any raised digit) are x2j, ± is p, × is *, ÷ is /, ≦ and <= are n, ≧
// and >= are m, and "，" parts the two lines of a brace. It is the inverse of readableAnswer: the
// text that readableAnswer makes of a code gives that code back, up to brackets that group nothing.
#pragma once

#include "base/text.h"

namespace answers {

// The code of a readable text. A fraction's numerator and denominator are each what stands
// beside the slash without a sign between (3x/(2y) is k2yk3xk), brackets round a whole part
// dropped; a root takes the number or letter after it, or the brackets that follow. Characters
// the code has no sign for are kept as they are, for the reader to name.
base::Text codeFromReadable(const base::Text& text);

}  // namespace answers
