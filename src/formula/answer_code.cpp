#include "formula/answer_code.h"

namespace formula {

// Digits are their own glyph numbers, so '7' gives 7. The keys coded r, k, j, [ and backspace have
// no case here and give -1.
int glyphOf(char32_t code) {
  if (code >= U'0' && code <= U'9') return static_cast<int>(code - U'0');
  switch (code) {
    case U'+':
      return 10;
    case U'-':
      return 11;
    case U'p':
      return 12;
    case U'*':
      return 13;
    case U'/':
      return 14;
    case U'(':
      return 15;
    case U')':
      return 16;
    case U'x':
      return 20;
    case U'y':
      return 21;
    case U'a':
      return 22;
    case U'b':
      return 23;
    case U'c':
      return 24;
    case U'=':
      return 25;
    case U'<':
      return 29;
    case U'>':
      return 30;
    // n and m are the codes of the keys captioned ≦ and ≧, as p is that of ±; they are not the
    // letters themselves.
    case U'n':
      return 31;
    case U'm':
      return 32;
    case U',':
      return 33;
    case U'.':
      return 36;
    default:
      return -1;
  }
}

}  // namespace formula
