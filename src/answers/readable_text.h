// An answer code as a line of plain text a teacher reads, the way the battle draws it: x2j is x²,
// k3k2k is 2/3 (the denominator is typed first), r2r is √2, 8/2 is 8÷2. Every text of a code
// that is not a picture (the report, the 成績 window, the log's problem texts) is made here, from
// the tree of the one reader (answers.h), so that a code is shown as it is weighed.
#pragma once

#include "answers/answers.h"
#include "base/text.h"

namespace answers {

// The code as one line: powers as raised digits, a fraction as its numerator, a slash and its
// denominator, each part bracketed unless it is a single term (a number, a letter, a root); a root
// as √ before what is under it, bracketed unless it is a number or a letter; the signs as the
// battle draws them (± × ÷ ≦ ≧); the two lines of a brace separated by "，". The code is read as
// typed so far: a structure left open shows what was typed of it, a power mark after no raised
// digit shows as 乗. A code that even so does not read is shown sign by sign.
base::Text readableAnswer(const base::Text& code);

// The same text of a tree the reader gave.
base::Text readable(const Node& tree);

}  // namespace answers
