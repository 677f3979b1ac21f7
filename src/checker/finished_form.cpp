#include "checker/finished_form.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace checker {

namespace {

using answers::Kind;
using answers::Node;

// Roots, letters and powers fall to the default, so in 2√3 the 2 is a number and √3 is what the
// term is of. A fraction, minus sign or bracket is a number when all its parts are.
bool numeric(const Node& n) {
  switch (n.kind) {
    case Kind::number:
      return true;
    case Kind::fraction:
    case Kind::negative:
    case Kind::group:
      return std::all_of(n.children.begin(), n.children.end(), numeric);
    default:
      return false;
  }
}

bool holdsRoot(const Node& n) {
  if (n.kind == Kind::root) return true;
  return std::any_of(n.children.begin(), n.children.end(), holdsRoot);
}

// The largest square that divides v.
std::int64_t squarePart(std::int64_t v) {
  // For 72 the loop meets 4, 9 and 36 in rising order, so the last hit is the largest. A square
  // comes back as itself, and a square-free number, like 0 or 1, gives 1.
  std::int64_t best = 1;
  for (std::int64_t f = 2; f * f <= v; ++f)
    if (v % (f * f) == 0) best = f * f;
  return best;
}

// The written coefficient of a term: the product of its whole-number factors (1 when none).
std::int64_t coefficient(const Node& n) {
  // 6x gives 6, while x or √3 gives 1. Factors that are not whole numbers are passed over, not
  // refused.
  if (auto v = answers::wholeNumber(n)) return *v;
  if (n.kind == Kind::product || n.kind == Kind::times) {
    std::int64_t c = 1;
    for (const auto& f : n.children)
      if (auto v = answers::wholeNumber(f)) c *= *v;
    return c;
  }
  return 1;
}

// Looks past the signs so that -4x and 4x have the same coefficient. The result refers into term,
// so term must outlive it.
const Node& unsigned_(const Node& term) {
  const Node* t = &term;
  while ((t->kind == Kind::negative || t->kind == Kind::plusMinus || t->kind == Kind::positive) &&
         !t->children.empty())
    t = &t->children[0];
  return *t;
}

// The whole number that divides every written coefficient of a sum (a term's own for a term).
std::int64_t content(const Node& n) {
  if (n.kind != Kind::sum) return coefficient(unsigned_(n));
  // gcd(0, c) is c, so starting from 0 lets the first term set the value. 4x+6 gives gcd(4, 6) =
  // 2; x+6 gives 1, since x has no written number.
  std::int64_t g = 0;
  for (const auto& term : n.children) g = std::gcd(g, coefficient(unsigned_(term)));
  return g;
}

// What a term is "of": its factors that are not numbers, in a fixed order. Like terms share it.
std::vector<base::Text> kindOfTerm(const Node& term) {
  // 3x, -x and x/2 all give x. A plain number gives an empty list, which makes 3 and 5 like terms
  // too. A fraction with a letter below the line is kept whole as one factor.
  const Node* t = &term;
  while (t->kind == Kind::negative || t->kind == Kind::plusMinus || t->kind == Kind::positive)
    t = &t->children[0];
  std::vector<base::Text> factors;
  if (t->kind == Kind::product || t->kind == Kind::times) {
    for (const auto& f : t->children)
      if (!numeric(f)) factors.push_back(answers::codeOf(f));
  } else if (t->kind == Kind::fraction && numeric(t->children[1])) {
    factors = kindOfTerm(t->children[0]);
  } else if (!numeric(*t)) {
    factors.push_back(answers::codeOf(*t));
  }
  // Sorted so that ab and ba compare equal in sum.
  std::sort(factors.begin(), factors.end());
  return factors;
}

struct Walker {
  bool bracketsAllowed;
  std::optional<Unfinished> found;

  // Later reasons are dropped, so where a node fails several tests their order decides which one
  // is reported.
  void say(const char* ja, const char* en) {
    if (!found) found = Unfinished{ja, en};
  }

  void walk(const Node& n) {
    if (found) return;
    switch (n.kind) {
      case Kind::quotient:
        say("×や÷が残っています", "a multiplication or division sign is left");
        break;
      case Kind::group:
        // Brackets around one number, letter, root, fraction or power group nothing: the judge
        // reads them as not written.
        if (answers::groupsNothing(n.children[0])) break;
        if (!bracketsAllowed || n.children[0].kind != Kind::sum)
          say("かっこが残っています", "a bracket is left");
        else if (content(n.children[0]) > 1)
          say("かっこの中に共通因数が残っています", "a common factor is left inside a bracket");
        break;
      case Kind::negative:
        if (n.children[0].kind == Kind::negative) say("符号が二重です", "two minus signs in a row");
        break;
      case Kind::fraction:
        fraction(n);
        break;
      case Kind::root:
        root(n);
        break;
      case Kind::power:
        if (n.children[0].kind != Kind::letter &&
            !(bracketsAllowed && n.children[0].kind == Kind::group))
          say("累乗が計算されていません", "a power is left to work out");
        break;
      case Kind::product:
      case Kind::times:  // × between factors is the same form as writing them side by side
        product(n);
        break;
      case Kind::sum:
        sum(n);
        break;
      default:
        break;
    }
    const bool slots = n.kind == Kind::relation || n.kind == Kind::list || n.kind == Kind::brace ||
                       n.kind == Kind::fraction || n.kind == Kind::root;
    for (const auto& child : n.children) {
      if (!slots) {
        walk(child);
      } else if (n.kind == Kind::fraction && child.kind == Kind::negative) {
        walk(whole(child.children[0]));  // "-(5x-15)" over 8 is "-" before (5x-15)/8
      } else {
        walk(whole(child));
      }
    }
  }

  // Brackets around the whole of a side, a part, a solution or an answer group nothing.
  static const Node& whole(const Node& n) {
    const Node* inside = &n;
    while (inside->kind == Kind::group) inside = &inside->children[0];
    return *inside;
  }

  void fraction(const Node& n) {
    const Node& numerator = n.children[0];
    const Node& top = whole(numerator.kind == Kind::negative ? numerator.children[0] : numerator);
    const Node& bottom = whole(n.children[1]);
    if (holdsRoot(bottom)) say("分母に根号が残っています", "a root is left in a denominator");
    if (auto d = answers::wholeNumber(bottom); d && *d == 1)
      say("分母が1です", "a denominator of 1");
    if (bottom.kind == Kind::negative)
      say("分母に負の符号があります", "a minus sign in a denominator");
    const std::int64_t a = content(top), b = content(bottom);
    if (a != 0 && b != 0 && std::gcd(a, b) > 1) say("約分できます", "a fraction can be reduced");
  }

  void root(const Node& n) {
    const Node& under = n.children[0];
    if (auto v = answers::wholeNumber(under)) {
      // 0 needs the test against 2, because squarePart(0) is 1. Then 16 gives 16 and the root
      // comes off, 12 gives 4 and can be simplified, and 6 gives 1 and stays as it is.
      if (*v < 2 || squarePart(*v) == *v) {
        say("根号がはずせます", "a root can be taken");
      } else if (squarePart(*v) > 1) {
        say("根号の中を簡単にできます", "a root can still be simplified");
      }
    } else if (under.kind == Kind::fraction) {
      say("根号の中に分数があります", "a fraction under a root");
    }
  }

  // The factors of a product, those of a product joined to it by × taken in ("2×3x" is 2, 3, x).
  static void gatherFactors(const Node& n, std::vector<const Node*>& factors) {
    for (const auto& f : n.children) {
      if (f.kind == Kind::product || f.kind == Kind::times)
        gatherFactors(f, factors);
      else
        factors.push_back(&f);
    }
  }

  void product(const Node& n) {
    int numbers = 0, roots = 0;
    std::vector<base::Text> letters;
    std::vector<const Node*> factors;
    gatherFactors(n, factors);
    for (const Node* factor : factors) {
      const Node& f = *factor;
      if (numeric(f)) ++numbers;
      if (f.kind == Kind::root) ++roots;
      if (auto v = answers::wholeNumber(f); v && *v == 1)
        say("係数の1は書きません", "a coefficient of 1 is written");
      if (f.kind == Kind::letter) letters.push_back(f.text);
    }
    if (numbers > 1) say("数どうしのかけ算が残っています", "numbers are left to multiply");
    if (roots > 1) say("根号どうしのかけ算が残っています", "roots are left to multiply");
    std::sort(letters.begin(), letters.end());
    if (std::adjacent_find(letters.begin(), letters.end()) != letters.end())
      say("同じ文字のかけ算が残っています", "a letter is multiplied by itself");
  }

  void sum(const Node& n) {
    std::vector<std::vector<base::Text>> kinds;
    for (const auto& term : n.children) {
      const Node* t = &term;
      while (t->kind == Kind::negative || t->kind == Kind::positive) t = &t->children[0];
      // The sign has been passed over by now, so a term of -0 is reported as well.
      if (auto v = answers::wholeNumber(*t); v && *v == 0)
        say("0の項が残っています", "a term of 0 is left");
      kinds.push_back(kindOfTerm(term));
    }
    // Compares each pair once. In 2x+3x both lists hold just x, so the terms should have been
    // collected.
    for (std::size_t i = 0; i < kinds.size(); ++i)
      for (std::size_t j = i + 1; j < kinds.size(); ++j)
        if (kinds[i] == kinds[j])
          say("同類項がまとめられていません", "like terms are not collected");
  }
};

}  // namespace

std::optional<Unfinished> unfinishedWork(const Node& tree, bool bracketsAllowed) {
  Walker walker{bracketsAllowed, std::nullopt};
  walker.walk(Walker::whole(tree));
  return walker.found;
}

}  // namespace checker
