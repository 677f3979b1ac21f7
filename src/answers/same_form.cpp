// The same form: each answer written as a key in which the orders that do not count are sorted
// away, so two answers are the same form exactly when their keys are equal.
#include <algorithm>
#include <optional>

#include "answers/answers.h"
#include "answers/lines.h"

namespace answers {

namespace {

using base::Text;

// A key and the minus signs it hands to the term it stands in (a fraction's numerator or
// denominator gives its sign to the whole fraction, and a product gathers its factors' signs).
struct Keyed {
  int minus = 0;
  Text key;
};

Text expressionKey(const Node& n);
Keyed keyed(const Node& n);

Text inline_(const Keyed& k) {
  return Text(static_cast<std::size_t>(k.minus), U'-') + k.key;
}

Text sorted(std::vector<Text> keys, const Text& open) {
  std::sort(keys.begin(), keys.end());
  Text out = open + U"{";
  for (const Text& k : keys) out += k + U";";
  return out + U"}";
}

bool isSigned(const Node& n) {
  return n.kind == Kind::negative || n.kind == Kind::plusMinus || n.kind == Kind::positive;
}

// A leading "+" is no sign at all.
Text termKey(const Node& n) {
  if (!isSigned(n)) return inline_(keyed(n));
  const Keyed inner = keyed(n.children[0]);
  switch (n.kind) {
    case Kind::negative:
      return inline_(Keyed{inner.minus + 1, inner.key});
    case Kind::plusMinus:
      return U"p" + inline_(inner);
    default:
      return inline_(inner);
  }
}

bool isProduct(const Node& n) {
  return n.kind == Kind::product || n.kind == Kind::times;
}

const Node& withoutMinus(const Node& n, int& minus) {
  if (n.kind != Kind::negative) return n;
  ++minus;
  return n.children[0];
}

// A fraction of two whole numbers, each maybe with a minus sign.
bool numberFraction(const Node& n) {
  int minus = 0;
  return n.kind == Kind::fraction && wholeNumber(withoutMinus(n.children[0], minus)) &&
         wholeNumber(withoutMinus(n.children[1], minus));
}

// A product of a number fraction and letters, roots or brackets, (a/b)x, as the one fraction
// ax/b that holds the coefficient in its numerator ((1/b)x as x/b); nullopt for any other product.
std::optional<Node> coefficientInNumerator(const Node& product) {
  const Node* coefficient = nullptr;
  std::vector<Node> factors;
  for (const Node& factor : product.children) {
    const Node* inside = &factor;
    while (inside->kind == Kind::group && groupsNothing(inside->children[0]))
      inside = &inside->children[0];
    const Node& f = *inside;
    if (f.kind == Kind::fraction) {
      if (coefficient || !numberFraction(f)) return std::nullopt;
      coefficient = &f;
    } else {
      factors.push_back(f);
    }
  }
  if (!coefficient || factors.empty()) return std::nullopt;
  const Node& top = coefficient->children[0];
  const Node& digits = top.kind == Kind::negative ? top.children[0] : top;
  if (*wholeNumber(digits) != 1) factors.insert(factors.begin(), digits);
  Node numerator =
      factors.size() == 1 ? factors[0] : Node{Kind::product, {}, std::move(factors), 0};
  if (top.kind == Kind::negative) numerator = Node{Kind::negative, {}, {std::move(numerator)}, 0};
  return Node{Kind::fraction, {}, {std::move(numerator), coefficient->children[1]}, 0};
}

// The terms of a sum with the bracketed sums standing as plain terms joined to it.
void gatherTerms(const Node& sum, std::vector<Text>& keys) {
  for (const Node& t : sum.children) {
    if (t.kind == Kind::group && t.children[0].kind == Kind::sum) {
      gatherTerms(t.children[0], keys);
    } else {
      keys.push_back(termKey(t));
    }
  }
}

// The factors of a product (or of a row of ×), bracketed ones of the same kind joined to it.
void gatherFactors(const Node& product, int& minus, std::vector<Text>& keys) {
  for (const Node& f : product.children) {
    if (f.kind == Kind::group && isProduct(f.children[0])) {
      gatherFactors(f.children[0], minus, keys);
    } else {
      const Keyed k = keyed(f);
      minus += k.minus;
      keys.push_back(k.key);
    }
  }
}

Keyed keyed(const Node& n) {
  switch (n.kind) {
    case Kind::number:
      return {0, U"N" + n.text};
    case Kind::letter:
      return {0, U"L" + n.text};
    case Kind::group:
      if (groupsNothing(n.children[0])) return keyed(n.children[0]);
      return {0, U"(" + expressionKey(n.children[0]) + U")"};
    case Kind::root:
      return {0, U"r(" + expressionKey(n.children[0]) + U")"};
    case Kind::power:
      return {0, U"^(" + inline_(keyed(n.children[0])) + U"," + n.children[1].text + U")"};
    case Kind::quotient:
      return {0,
              U"/(" + inline_(keyed(n.children[0])) + U"," + inline_(keyed(n.children[1])) + U")"};
    case Kind::fraction: {
      int minus = 0;
      const Node* parts[2] = {&n.children[0], &n.children[1]};
      for (const Node*& p : parts) p = &withoutMinus(*p, minus);
      return {minus, U"f(" + expressionKey(*parts[0]) + U"," + expressionKey(*parts[1]) + U")"};
    }
    case Kind::product:
    case Kind::times: {
      if (const auto fraction = coefficientInNumerator(n)) return keyed(*fraction);
      Keyed out;
      std::vector<Text> keys;
      gatherFactors(n, out.minus, keys);
      out.key = sorted(std::move(keys), U"P");
      return out;
    }
    default:
      return {0, expressionKey(n)};
  }
}

// A whole side, part or solution: brackets around all of it group nothing.
Text expressionKey(const Node& whole) {
  const Node* inside = &whole;
  while (inside->kind == Kind::group) inside = &inside->children[0];
  const Node& n = *inside;
  if (n.kind != Kind::sum) return termKey(n);
  std::vector<Text> keys;
  gatherTerms(n, keys);
  return sorted(std::move(keys), U"S");
}

char32_t turned(char32_t relation) {
  switch (relation) {
    case U'<':
      return U'>';
    case U'>':
      return U'<';
    case U'n':
      return U'm';
    case U'm':
      return U'n';
    default:
      return relation;
  }
}

Text itemKey(const Node& item) {
  if (item.kind != Kind::relation) return expressionKey(item);
  Text forward = U"R(", backward = U"R(";
  const std::size_t n = item.children.size();
  for (std::size_t i = 0; i < n; ++i) {
    forward += expressionKey(item.children[i]);
    backward += expressionKey(item.children[n - 1 - i]);
    if (i + 1 < n) {
      forward += item.text[i];
      backward += turned(item.text[n - 2 - i]);
    }
  }
  return std::min(forward, backward) + U")";
}

Text answerKey(const Node& answer) {
  std::vector<Text> lines;
  for (const auto& items : linesOf(answer)) {
    std::vector<Text> keys;
    for (const Node& item : items) keys.push_back(itemKey(item));
    lines.push_back(sorted(std::move(keys), U"L"));
  }
  return lines.size() == 1 ? lines[0] : sorted(std::move(lines), U"B");
}

}  // namespace

// What stands inside brackets that hold nothing to group: a number, a letter, a root, a
// fraction, a power or brackets again.
bool groupsNothing(const Node& inside) {
  switch (inside.kind) {
    case Kind::number:
    case Kind::letter:
    case Kind::root:
    case Kind::fraction:
    case Kind::power:
    case Kind::group:
      return true;
    default:
      return false;
  }
}

bool repeatsASolution(const Node& answer) {
  for (const auto& items : linesOf(answer)) {
    std::vector<Text> keys;
    for (const Node& item : items) keys.push_back(itemKey(item));
    std::sort(keys.begin(), keys.end());
    if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) return true;
  }
  return false;
}

bool sameForm(const Node& a, const Node& b) {
  return answerKey(a) == answerKey(b);
}

bool sameForm(const base::Text& a, const base::Text& b) {
  if (a == b) return true;
  const Parsed pa = read(a), pb = read(b);
  return pa && pb && sameForm(*pa.tree, *pb.tree);
}

}  // namespace answers
