// The reader: answer code into a tree, by recursive descent with one character of look-ahead
// (two where a digit may be the raised digit of a power). Read as typed so far, a code may stop
// anywhere and hold a power mark after no raised digit: what is missing is an empty number, and a
// bracket, root or fraction the code stopped in is marked open (a fraction stopped in its numerator
// is whole).
#include <stdexcept>

#include "answers/answers.h"

namespace answers {

namespace {

using base::Text;

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool isLetter(char32_t c) {
  return c == U'x' || c == U'y' || c == U'a' || c == U'b' || c == U'c';
}
bool isRelationCode(char32_t c) {
  return c == U'=' || c == U'<' || c == U'>' || c == U'n' || c == U'm';
}
bool inAlphabet(char32_t c) {
  return isDigit(c) || isLetter(c) || isRelationCode(c) ||
         Text(U"+-p*/()[rjk,.").find(c) != Text::npos;
}

// The character as the keypad shows it, for messages.
Text shown(char32_t c) {
  switch (c) {
    case U'p':
      return U"±";
    case U'*':
      return U"×";
    case U'/':
      return U"÷";
    case U'[':
      return U"{";
    case U'r':
      return U"√";
    case U'j':
      return U"乗";
    case U'k':
      return U"分数";
    case U'n':
      return U"≦";
    case U'm':
      return U"≧";
    default:
      return Text(1, c);
  }
}

// Thrown by fail from any depth of the descent and caught in read, which turns it into the error
// of its result.
struct Fault {
  ReadError error;
};

class Reader {
 public:
  Reader(const Text& code, bool asTyped) : s_(code), asTyped_(asTyped) {}

  Node answer() {
    if (s_.empty()) fail(1, U"答えが空です", "the code is empty");
    for (std::size_t i = 0; i < s_.size(); ++i)
      if (!inAlphabet(s_[i]))
        fail(static_cast<int>(i) + 1, U"「" + Text(1, s_[i]) + U"」は答えに使えない文字です",
             "'" + base::toUtf8(Text(1, s_[i])) + "' is not a character of the answer code");
    Node first = line();
    // A finished line may be followed by a brace or by the end. unexpected returns at the end of
    // the code and throws at anything else.
    if (peek() != U'[') {
      unexpected();
      return first;
    }
    const int at = column();
    skip();
    Node second = line();
    if (peek() == U'[') fail(column(), U"{は1つの答えに1回だけです", "a second brace");
    unexpected();
    return Node{Kind::brace, {}, {std::move(first), std::move(second)}, at};
  }

 private:
  char32_t peek(std::size_t ahead = 0) const {
    return i_ + ahead < s_.size() ? s_[i_ + ahead] : U'\0';
  }
  void skip() { ++i_; }
  int column() const { return static_cast<int>(i_) + 1; }
  bool atEnd() const { return i_ >= s_.size(); }

  // Nothing typed yet where a term belongs.
  Node nothing() const { return Node{Kind::number, {}, {}, column()}; }

  [[noreturn]] void fail(int at, const Text& japanese, const std::string& english) const {
    throw Fault{ReadError{at, japanese, english}};
  }

  // Whatever stands where the code should have ended or gone on.
  void unexpected() const {
    if (i_ >= s_.size()) return;
    const char32_t c = peek();
    if (c == U'j')
      fail(column(), U"乗は2、3、4のすぐ後にだけ書けます",
           "the power mark must follow a raised 2, 3 or 4");
    if (c == U')') fail(column(), U"「)」に対応する「(」がありません", "')' closes no bracket");
    fail(column(), U"ここに「" + shown(c) + U"」は書けません",
         "'" + base::toUtf8(shown(c)) + "' cannot stand here");
  }

  Node line() {
    Node first = item();
    if (peek() != U',') return first;
    Node list{Kind::list, {}, {}, first.column};
    list.children.push_back(std::move(first));
    while (peek() == U',') {
      skip();
      list.children.push_back(item());
    }
    return list;
  }

  Node item() {
    Node first = expression();
    if (!isRelationCode(peek())) return first;
    Node rel{Kind::relation, {}, {}, first.column};
    rel.children.push_back(std::move(first));
    while (isRelationCode(peek())) {
      // The signs gather in text, one character each, so there is always one more child than
      // signs: 1<x<3 gives the text "<<" and three children.
      rel.text += peek();
      skip();
      rel.children.push_back(expression());
    }
    return rel;
  }

  static bool isSign(char32_t c) { return c == U'+' || c == U'-' || c == U'p'; }

  static Node signed_(char32_t sign, Node term, int at) {
    const Kind kind = sign == U'-'   ? Kind::negative
                      : sign == U'p' ? Kind::plusMinus
                                     : Kind::positive;
    return Node{kind, {}, {std::move(term)}, at};
  }

  Node expression() {
    const int at = column();
    Node first;
    if (isSign(peek())) {
      const char32_t sign = peek();
      skip();
      // A leading sign covers its first term alone, so -x+2 is the sum of a negative x and 2. A
      // leading + is kept as a positive node, while a + between terms leaves the next term bare.
      first = signed_(sign, term(), at);
    } else {
      first = term();
    }
    if (!isSign(peek())) return first;
    Node sum{Kind::sum, {}, {}, at};
    sum.children.push_back(std::move(first));
    while (isSign(peek())) {
      const char32_t sign = peek();
      const int signAt = column();
      skip();
      Node t = term();
      sum.children.push_back(sign == U'+' ? std::move(t) : signed_(sign, std::move(t), signAt));
    }
    return sum;
  }

  // Factors joined by × and divided by ÷, left to right; the divisor is the whole monomial.
  Node term() {
    // The tree grows to the left: 2*3/4*5 becomes a row of 2 and 3, then that row divided by 4,
    // then a new row of that quotient and 5. A further × joins a row that is already on top, so
    // 2*3*4 is one node with three children.
    Node t = monomial();
    for (;;) {
      if (peek() == U'*') {
        skip();
        Node next = monomial();
        if (t.kind != Kind::times) {
          const int at = t.column;
          t = Node{Kind::times, {}, {std::move(t)}, at};
        }
        t.children.push_back(std::move(next));
      } else if (peek() == U'/') {
        skip();
        Node divisor = monomial();
        const int at = t.column;
        t = Node{Kind::quotient, {}, {std::move(t), std::move(divisor)}, at};
      } else {
        return t;
      }
    }
  }

  bool startsFactor() const {
    // The same character opens and closes a root, and likewise a fraction. While one is open, its
    // mark must not start a factor, or r2r would take its closing mark for a second root inside
    // the first.
    const char32_t c = peek();
    return isDigit(c) || isLetter(c) || c == U'(' || c == U'.' || (c == U'r' && !rootOpen_) ||
           (c == U'k' && !fractionOpen_);
  }

  Node monomial() {
    Node first = power();
    if (!startsFactor()) return first;
    Node product{Kind::product, {}, {}, first.column};
    product.children.push_back(std::move(first));
    while (startsFactor()) product.children.push_back(power());
    return product;
  }

  Node power() {
    Node base = primary();
    if (peek(1) == U'j' && peek() >= U'2' && peek() <= U'4') {
      Node exponent{Kind::number, Text(1, peek()), {}, column()};
      i_ += 2;
      const int at = base.column;
      base = Node{Kind::power, {}, {std::move(base), std::move(exponent)}, at};
    }
    // As typed, a power mark after no raised digit is a power with nothing raised.
    while (asTyped_ && peek() == U'j') {
      Node exponent = nothing();
      skip();
      const int at = base.column;
      base = Node{Kind::power, {}, {std::move(base), std::move(exponent)}, at};
    }
    return base;
  }

  Node primary() {
    const int at = column();
    const char32_t c = peek();
    if (c == U'(') {
      skip();
      Node inside = expression();
      if (peek() != U')') {
        if (atEnd() && asTyped_) return Node{Kind::group, {}, {std::move(inside)}, at, true};
        if (atEnd()) fail(at, U"かっこが閉じていません", "the bracket is not closed");
        unexpected();
      }
      skip();
      return Node{Kind::group, {}, {std::move(inside)}, at};
    }
    if (c == U'r' && !rootOpen_) {
      skip();
      rootOpen_ = true;
      Node inside = expression();
      rootOpen_ = false;
      if (peek() != U'r') {
        if (atEnd() && asTyped_) return Node{Kind::root, {}, {std::move(inside)}, at, true};
        if (atEnd()) fail(at, U"√が閉じていません", "the root is not closed");
        unexpected();
      }
      skip();
      return Node{Kind::root, {}, {std::move(inside)}, at};
    }
    if (c == U'k' && !fractionOpen_) {
      skip();
      fractionOpen_ = true;
      bool closed = true;
      Node denominator = fractionPart(at, closed);
      if (!closed) {
        fractionOpen_ = false;
        return Node{Kind::fraction, {}, {nothing(), std::move(denominator)}, at, true};
      }
      // As typed, a numerator left open shows as the whole fraction.
      Node numerator = fractionPart(at, closed);
      fractionOpen_ = false;
      return Node{Kind::fraction, {}, {std::move(numerator), std::move(denominator)}, at};
    }
    if (isLetter(c)) {
      skip();
      return Node{Kind::letter, Text(1, c), {}, at};
    }
    if (isDigit(c) || c == U'.') return number();
    if (asTyped_) return nothing();
    if (i_ >= s_.size())
      fail(column(), U"式が途中で終わっています", "the code ends where a term is expected");
    if (c == U'j') unexpected();
    fail(column(), U"ここに数や文字がありません",
         "a number, letter, bracket, root or fraction is expected here, not '" +
             base::toUtf8(shown(c)) + "'");
  }

  // One part of a fraction, ended by its "k" (or, as typed, by the end of the code: not closed).
  Node fractionPart(int at, bool& closed) {
    Node part = expression();
    if (peek() != U'k') {
      closed = false;
      if (atEnd() && asTyped_) return part;
      if (atEnd()) fail(at, U"分数が閉じていません", "the fraction is not closed");
      unexpected();
    }
    skip();
    return part;
  }

  Node number() {
    const int at = column();
    Text digits;
    while (isDigit(peek()) || peek() == U'.') {
      // A digit followed by the power mark is the raised digit of what stands before it.
      if (!digits.empty() && peek(1) == U'j' && isDigit(peek())) break;
      digits += peek();
      skip();
    }
    const auto dot = digits.find(U'.');
    if (asTyped_) return Node{Kind::number, digits, {}, at};
    if (dot == 0 || digits.back() == U'.' ||
        (dot != Text::npos && digits.find(U'.', dot + 1) != Text::npos))
      fail(at, U"数の書き方がおかしいです", "a malformed number");
    return Node{Kind::number, digits, {}, at};
  }

  const Text& s_;
  const bool asTyped_;
  std::size_t i_ = 0;
  bool rootOpen_ = false, fractionOpen_ = false;
};

}  // namespace

namespace {

Parsed readCode(const base::Text& code, bool asTyped) {
  Text body = code;
  if (!body.empty() && body.back() == U'\r') body.pop_back();
  try {
    return Parsed{Reader(body, asTyped).answer(), {}};
  } catch (const Fault& f) {
    return Parsed{std::nullopt, f.error};
  }
}

}  // namespace

Parsed read(const base::Text& code) {
  return readCode(code, false);
}

Parsed readAsTyped(const base::Text& code) {
  return readCode(code, true);
}

// The way back from a tree to its code. It adds no brackets of its own; they come from group
// nodes, so a tree put together elsewhere needs a group wherever its code needs a bracket.
base::Text codeOf(const Node& t) {
  auto joined = [&](const Text& between) {
    Text out;
    for (std::size_t i = 0; i < t.children.size(); ++i) {
      if (i > 0) out += between;
      out += codeOf(t.children[i]);
    }
    return out;
  };
  switch (t.kind) {
    case Kind::number:
    case Kind::letter:
      return t.text;
    case Kind::negative:
      return U"-" + codeOf(t.children[0]);
    case Kind::plusMinus:
      return U"p" + codeOf(t.children[0]);
    case Kind::positive:
      return U"+" + codeOf(t.children[0]);
    case Kind::sum: {
      Text out = codeOf(t.children[0]);
      for (std::size_t i = 1; i < t.children.size(); ++i) {
        const Node& c = t.children[i];
        // These terms bring their own sign, so a + before them would give 3+-2 instead of 3-2.
        const bool signedTerm = c.kind == Kind::negative || c.kind == Kind::plusMinus;
        out += (signedTerm ? Text() : Text(U"+")) + codeOf(c);
      }
      return out;
    }
    case Kind::product:
      return joined(U"");
    case Kind::times:
      return joined(U"*");
    case Kind::quotient:
      return joined(U"/");
    case Kind::fraction:
      return U"k" + codeOf(t.children[1]) + U"k" + codeOf(t.children[0]) + U"k";
    case Kind::root:
      return U"r" + codeOf(t.children[0]) + U"r";
    case Kind::power:
      return codeOf(t.children[0]) + t.children[1].text + U"j";
    case Kind::group:
      return U"(" + codeOf(t.children[0]) + U")";
    case Kind::relation: {
      Text out = codeOf(t.children[0]);
      for (std::size_t i = 1; i < t.children.size(); ++i)
        out += t.text.substr(i - 1, 1) + codeOf(t.children[i]);
      return out;
    }
    case Kind::list:
      return joined(U",");
    case Kind::brace:
      return joined(U"[");
  }
  return {};
}

std::optional<std::int64_t> wholeNumber(const Node& n) {
  // Fifteen digits keep v below 10^15, well inside 64 bits, so the loop cannot overflow. A decimal
  // point fails the digit test below and gives nullopt too.
  if (n.kind != Kind::number || n.text.empty() || n.text.size() > 15) return std::nullopt;
  std::int64_t v = 0;
  for (char32_t c : n.text) {
    if (c < U'0' || c > U'9') return std::nullopt;
    v = v * 10 + (c - U'0');
  }
  return v;
}

}  // namespace answers
