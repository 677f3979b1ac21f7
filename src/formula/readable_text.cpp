#include "formula/readable_text.h"

#include <vector>

namespace formula {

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

// Whether a sign stands outside every bracket of the part: 2x+1, -3, a=2.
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

// What is being written: the formula's own line, a fraction's denominator or numerator, or the
// inside of a root.
enum class Frame { line, denominator, numerator, root };

struct Open {
  Frame frame;
  Text text;
  Text denominator;  // a numerator's frame keeps its fraction's denominator here
};

class Reader {
 public:
  Text read(const Text& code) {
    for (std::size_t i = 0; i < code.size(); ++i) {
      const char32_t c = code[i];
      if (c == U'j') {
        power();
      } else if (c == U'k') {
        fraction();
      } else if (c == U'r') {
        root();
      } else {
        put(shown(c));
      }
    }
    while (open_.size() > 1) closeLeftOpen();
    return open_.back().text;
  }

 private:
  std::vector<Open> open_{{Frame::line, {}, {}}};

  static Text shown(char32_t c) {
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

  void put(const Text& s) { open_.back().text += s; }

  // The digit just written becomes the power of what stands before it.
  void power() {
    Text& t = open_.back().text;
    if (!t.empty() && isDigit(t.back())) {
      t.back() = raised(t.back());
    } else {
      t += U"乗";
    }
  }

  void fraction() {
    Open& top = open_.back();
    if (top.frame == Frame::denominator) {
      open_.push_back({Frame::numerator, {}, top.text});
      open_.erase(open_.end() - 2);
    } else if (top.frame == Frame::numerator) {
      const Text done = numerator(top.text) + U"/" + denominator(top.denominator);
      open_.pop_back();
      put(done);
    } else {
      open_.push_back({Frame::denominator, {}, {}});
    }
  }

  void root() {
    if (open_.back().frame == Frame::root) {
      const Text done = U"√" + underRoot(open_.back().text);
      open_.pop_back();
      put(done);
    } else {
      open_.push_back({Frame::root, {}, {}});
    }
  }

  // A fraction with only its denominator typed shows it as typed; a root shows its sign.
  void closeLeftOpen() {
    const Open top = open_.back();
    open_.pop_back();
    switch (top.frame) {
      case Frame::denominator:
        put(top.text);
        break;
      case Frame::numerator:
        put(numerator(top.text) + U"/" + denominator(top.denominator));
        break;
      case Frame::root:
        put(U"√" + top.text);
        break;
      case Frame::line:
        break;
    }
  }
};

}  // namespace

base::Text readableAnswer(const base::Text& code) {
  return Reader().read(code);
}

}  // namespace formula
