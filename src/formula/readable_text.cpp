#include "formula/readable_text.h"

namespace formula {

namespace {

char32_t raised(char32_t digit) {
  switch (digit) {
    case U'1':
      return U'¹';
    case U'2':
      return U'²';
    case U'3':
      return U'³';
    default:
      return U'⁰' + (digit - U'0');
  }
}

base::Text bracketed(const base::Text& part) {
  return part.size() > 1 ? U"(" + part + U")" : part;
}

}  // namespace

base::Text readableAnswer(const base::Text& code) {
  base::Text out, numerator, denominator;
  int fractionPart = 0;  // 0 outside a fraction, 1 in its numerator, 2 in its denominator
  auto put = [&](const base::Text& s) {
    (fractionPart == 1 ? numerator : fractionPart == 2 ? denominator : out) += s;
  };
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char32_t c = code[i];
    // A digit just before 乗 is the power of what stands before it.
    if (c >= U'0' && c <= U'9' && i + 1 < code.size() && code[i + 1] == U'j') {
      put(base::Text(1, raised(c)));
      ++i;
      continue;
    }
    switch (c) {
      case U'k':
        if (fractionPart == 2) {
          out += bracketed(numerator) + U"/" + bracketed(denominator);
          numerator.clear();
          denominator.clear();
          fractionPart = 0;
        } else {
          ++fractionPart;
        }
        break;
      case U'p':
        put(U"±");
        break;
      case U'r':
        put(U"√");
        break;
      case U'n':
        put(U"≦");
        break;
      case U'm':
        put(U"≧");
        break;
      case U'[':
        put(U"，");
        break;
      case U'j':
        put(U"乗");
        break;
      case U'\r':
        break;
      default:
        put(base::Text(1, c));
    }
  }
  // A fraction left open shows what was typed of it.
  if (fractionPart > 0) out += numerator + (fractionPart == 2 ? U"/" + denominator : U"");
  return out;
}

}  // namespace formula
