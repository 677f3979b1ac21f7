#include "answers/readable_text.h"

namespace answers {

namespace {

using base::Text;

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

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// A number, or one letter with or without its power: nothing that needs brackets anywhere.
bool isSingleTerm(const Text& part) {
  if (part.empty()) return true;
  bool number = true;
  for (char32_t c : part) number = number && (isDigit(c) || c == U'.');
  if (number) return true;
  std::size_t letter = part.size();
  for (std::size_t i = 0; i < part.size(); ++i)
    if (part[i] != U'²' && part[i] != U'³' && part[i] != U'⁴' && part[i] != U'¹') letter = i;
  return letter == 0;
}

// Whether a sign stands outside every bracket of the shown part: 2x+1, -3, a=2.
bool hasSignOutsideBrackets(const Text& part) {
  int depth = 0;
  for (char32_t c : part) {
    if (c == U'(') ++depth;
    if (c == U')') --depth;
    if (depth == 0 && Text(U"+-±×÷/=,<>≦≧，").find(c) != Text::npos) return true;
  }
  return false;
}

Text bracketed(const Text& part) {
  return U"(" + part + U")";
}

// A numerator may stand bare when it is a product (2x, 3√5); a denominator only when it is a single
// term or a root, so that x/2y is never read as (x/2)y.
Text numerator(const Text& part) {
  return hasSignOutsideBrackets(part) ? bracketed(part) : part;
}
Text denominator(const Text& part) {
  const bool root = !part.empty() && part[0] == U'√' && !hasSignOutsideBrackets(part) &&
                    (part.size() == 2 || part[1] == U'(' || isSingleTerm(part.substr(1)));
  return isSingleTerm(part) || root ? part : bracketed(part);
}
Text underRoot(const Text& part) {
  return isSingleTerm(part) ? part : bracketed(part);
}

// A character of the code as the battle draws it.
Text shown(char32_t c) {
  switch (c) {
    case U'p':
      return U"±";
    case U'*':
      return U"×";
    case U'/':
      return U"÷";
    case U'n':
      return U"≦";
    case U'm':
      return U"≧";
    case U'[':
      return U"，";
    case U'\r':
    case U'\b':
      return U"";
    default:
      return Text(1, c);
  }
}

Text joined(const Node& n, const Text& between) {
  Text out;
  for (std::size_t i = 0; i < n.children.size(); ++i)
    out += (i > 0 ? between : Text()) + readable(n.children[i]);
  return out;
}

// A power mark after no raised digit raises the digit shown just before it, or shows as 乗.
Text raisedAfter(Text base, const Text& digit) {
  if (!digit.empty()) return base + raised(digit[0]);
  if (!base.empty() && isDigit(base.back())) {
    base.back() = raised(base.back());
    return base;
  }
  return base + U"乗";
}

}  // namespace

base::Text readable(const Node& n) {
  switch (n.kind) {
    case Kind::number:
    case Kind::letter:
      return n.text;
    case Kind::negative:
      return U"-" + readable(n.children[0]);
    case Kind::plusMinus:
      return U"±" + readable(n.children[0]);
    case Kind::positive:
      return U"+" + readable(n.children[0]);
    case Kind::sum: {
      Text out = readable(n.children[0]);
      for (std::size_t i = 1; i < n.children.size(); ++i) {
        const Node& c = n.children[i];
        const bool signedTerm = c.kind == Kind::negative || c.kind == Kind::plusMinus;
        out += (signedTerm ? Text() : Text(U"+")) + readable(c);
      }
      return out;
    }
    case Kind::product:
      return joined(n, U"");
    case Kind::times:
      return joined(n, U"×");
    case Kind::quotient:
      return joined(n, U"÷");
    case Kind::fraction:
      // Only the denominator typed, it is shown as typed.
      if (n.open) return readable(n.children[1]);
      return numerator(readable(n.children[0])) + U"/" + denominator(readable(n.children[1]));
    case Kind::root: {
      const Text inside = readable(n.children[0]);
      return U"√" + (n.open ? inside : underRoot(inside));
    }
    case Kind::power:
      return raisedAfter(readable(n.children[0]), n.children[1].text);
    case Kind::group:
      return U"(" + readable(n.children[0]) + (n.open ? U"" : U")");
    case Kind::relation: {
      Text out = readable(n.children[0]);
      for (std::size_t i = 1; i < n.children.size(); ++i)
        out += shown(n.text[i - 1]) + readable(n.children[i]);
      return out;
    }
    case Kind::list:
      return joined(n, U",");
    case Kind::brace:
      return joined(n, U"，");
  }
  return {};
}

base::Text readableAnswer(const base::Text& code) {
  if (const Parsed p = readAsTyped(code)) return readable(*p.tree);
  Text out;
  for (char32_t c : code) out += shown(c);
  return out;
}

}  // namespace answers
