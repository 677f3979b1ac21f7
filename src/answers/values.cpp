// Answers weighed by value, exactly: GiNaC's rationals and radicals, the letters as its symbols.
#include <ginac/ginac.h>

#include <algorithm>
#include <set>

#include "answers/answers.h"
#include "answers/exact.h"
#include "answers/exact_module.h"
#include "answers/lines.h"

namespace answers {

namespace exact {

using base::Text;
using GiNaC::ex;

namespace {
// The order matters: symbolOf uses a letter's place here as the index of its symbol, and isZero as
// the index of its value in each test point.
const Text letters = U"xyabc";
}  // namespace

const GiNaC::symbol& symbolOf(char32_t letter) {
  // One symbol per letter for the whole run. GiNaC tells symbols apart by identity and not by
  // name, so a second symbol called x would not cancel against this one. The letter must be one of
  // the five, or find gives no usable index; substitution tests this before it calls.
  static const GiNaC::symbol symbols[] = {GiNaC::symbol("x"), GiNaC::symbol("y"),
                                          GiNaC::symbol("a"), GiNaC::symbol("b"),
                                          GiNaC::symbol("c")};
  return symbols[letters.find(letter)];
}

namespace {

// What is no expression (a relation, a list, a brace) has no value.
struct NoValue : std::exception {};

// The value of a tree, the letters given values in at standing for them. A divisor that comes to
// zero throws at its own division (GiNaC's substitution would throw inside itself, losing memory).
ex valueOf(const Node& n, const GiNaC::exmap* at) {
  switch (n.kind) {
    case Kind::number: {
      // Kept as a fraction of whole numbers so that a decimal stays exact: 1.25 gives v = 125 and
      // scale = 100, hence 5/4.
      GiNaC::numeric v = 0, scale = 1;
      bool afterPoint = false;
      for (char32_t c : n.text) {
        if (c == U'.') {
          afterPoint = true;
          continue;
        }
        v = v * 10 + static_cast<int>(c - U'0');
        if (afterPoint) scale *= 10;
      }
      return v / scale;
    }
    case Kind::letter:
      // A letter without a value in at stays a symbol, which lets a formula be tried with just one
      // of its letters replaced.
      if (at)
        if (const auto v = at->find(symbolOf(n.text[0])); v != at->end()) return v->second;
      return symbolOf(n.text[0]);
    case Kind::negative:
      return -valueOf(n.children[0], at);
    case Kind::positive:
    case Kind::group:
      return valueOf(n.children[0], at);
    case Kind::sum: {
      ex out = 0;
      for (const Node& c : n.children) out += valueOf(c, at);
      return out;
    }
    case Kind::product:
    case Kind::times: {
      ex out = 1;
      for (const Node& c : n.children) out *= valueOf(c, at);
      return out;
    }
    case Kind::quotient:
      return valueOf(n.children[0], at) / valueOf(n.children[1], at);
    case Kind::fraction:
      return valueOf(n.children[0], at) / valueOf(n.children[1], at);
    case Kind::root:
      // The root of a negative number does not throw but gives a complex value; holdsOne answers
      // unknown when asked for the order of such a value.
      return GiNaC::sqrt(valueOf(n.children[0], at));
    case Kind::power:
      return GiNaC::pow(valueOf(n.children[0], at), valueOf(n.children[1], at));
    default:
      throw NoValue{};
  }
}

}  // namespace

// Turns every failure into nullopt, a zero divisor included. Callers that must tell a zero divisor
// from the rest call valueOf itself and let the pole_error rise to holdsAt or isSolutionSet, which
// answer no.
std::optional<ex> value(const Node& n, const GiNaC::exmap* at) {
  try {
    return valueOf(n, at);
  } catch (const NoValue&) {
    return std::nullopt;
  } catch (const std::exception&) {  // a zero divisor
    return std::nullopt;
  }
}

std::optional<ex> valueOfCode(const Text& code) {
  const Parsed p = read(code);
  if (!p) return std::nullopt;
  return value(*p.tree);
}

namespace {

bool holdsRadical(const ex& e) {
  // GiNaC stores a root as a power with a fractional exponent, so any exponent that is not an
  // integer marks a radical, however deep it stands.
  for (GiNaC::const_preorder_iterator i = e.preorder_begin(); i != e.preorder_end(); ++i)
    if (GiNaC::is_a<GiNaC::power>(*i) && !i->op(1).info(GiNaC::info_flags::integer)) return true;
  return false;
}

}  // namespace

// Zero for every value of the letters. GiNaC does not rationalise every denominator that holds a
// radical, so such a difference that does not cancel is weighed at a few rational points to sixty
// digits as well.
bool isZero(const ex& e) {
  try {
    const ex d = GiNaC::normal(GiNaC::expand(e));
    if (d.is_zero()) return true;
    // Without a radical the normal form is exact, so what has not cancelled by now is not zero and
    // needs no weighing.
    if (!holdsRadical(d)) return false;
    const GiNaC::numeric points[3][5] = {
        {GiNaC::numeric(13, 7), GiNaC::numeric(-5, 3), GiNaC::numeric(11, 4), GiNaC::numeric(2, 9),
         GiNaC::numeric(-17, 6)},
        {GiNaC::numeric(-3, 11), GiNaC::numeric(7, 2), GiNaC::numeric(19, 5),
         GiNaC::numeric(-23, 8), GiNaC::numeric(4, 13)},
        {GiNaC::numeric(29, 3), GiNaC::numeric(1, 6), GiNaC::numeric(-8, 5), GiNaC::numeric(31, 7),
         GiNaC::numeric(5, 2)}};
    // Sixty digits for the weighing, the caller's precision back afterwards.
    struct Precision {
      // Digits is global to GiNaC. The old value is stored before the constructor's body changes
      // it, and the destructor puts it back on every way out, the early return and a throw
      // included.
      long kept = GiNaC::Digits;
      Precision() { GiNaC::Digits = 60; }
      ~Precision() { GiNaC::Digits = kept; }
    } precision;
    // The bound is 10^-40 against sixty working digits, which leaves about twenty for rounding
    // errors in the roots.
    const GiNaC::numeric tiny = GiNaC::numeric(1) / GiNaC::numeric(10).power(40);
    const ex numerator = GiNaC::numer(d), denominator = GiNaC::denom(d);
    for (const auto& point : points) {
      GiNaC::exmap at;
      for (std::size_t i = 0; i < letters.size(); ++i) at[symbolOf(letters[i])] = point[i];
      // Both are free of divisions, so no substitution can meet a zero divisor.
      if (GiNaC::evalf(denominator.subs(at)).is_zero()) continue;
      // One point with a numerator clearly off zero settles that the difference is not zero. A
      // result that is still not a number counts the same way.
      const ex v = GiNaC::evalf(numerator.subs(at));
      if (!GiNaC::is_a<GiNaC::numeric>(v) || GiNaC::abs(GiNaC::ex_to<GiNaC::numeric>(v)) > tiny)
        return false;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::set<char32_t> lettersIn(const ex& e) {
  std::set<char32_t> out;
  // Looks at the expression as it stands: a letter that would cancel only after expanding is still
  // counted.
  for (char32_t l : letters)
    if (e.has(symbolOf(l))) out.insert(l);
  return out;
}

std::optional<GiNaC::exmap> substitution(const Assignment& values) {
  GiNaC::exmap at;
  for (const auto& [letter, code] : values) {
    if (letters.find(letter) == Text::npos) return std::nullopt;
    const auto v = valueOfCode(code);
    if (!v) return std::nullopt;
    at[symbolOf(letter)] = *v;
  }
  return at;
}

}  // namespace exact

namespace {

using base::Text;
using GiNaC::ex;
using namespace exact;

bool sameValue(const Node& a, const Node& b) {
  const auto va = value(a), vb = value(b);
  // A side without a value equals nothing, not even another side without one.
  return va && vb && isZero(*va - *vb);
}

bool sidesEqual(const Node& a, const Node& b, bool turnedOver) {
  // Both items must have the same number of sides, which itemsEqual makes sure of. Turned over,
  // the sides of b are read from the last to the first.
  const std::size_t n = a.children.size();
  for (std::size_t i = 0; i < n; ++i)
    if (!sameValue(a.children[i], b.children[turnedOver ? n - 1 - i : i])) return false;
  return true;
}

Text turnedRelations(const Text& relations) {
  // Reading a chain from the other end reverses the order of its signs and turns each: A<B≦C has
  // "<n", which becomes "m>", as in C≧B>A.
  Text out(relations.rbegin(), relations.rend());
  for (char32_t& c : out)
    c = c == U'<' ? U'>' : c == U'>' ? U'<' : c == U'n' ? U'm' : c == U'm' ? U'n' : c;
  return out;
}

bool itemsEqual(const Node& a, const Node& b) {
  if ((a.kind == Kind::relation) != (b.kind == Kind::relation)) return false;
  if (a.kind != Kind::relation) return sameValue(a, b);
  if (a.children.size() != b.children.size()) return false;
  // Relations are compared side by side and not solved, so x=2 equals 2=x but not x+1=3.
  return (a.text == b.text && sidesEqual(a, b, false)) ||
         (turnedRelations(a.text) == b.text && sidesEqual(a, b, true));
}

bool linesEqual(const std::vector<Node>& a, const std::vector<Node>& b) {
  if (a.size() != b.size()) return false;
  // Each item of b can be matched once, so with equal sizes repeated items count: x=2,2 does not
  // equal x=2,3.
  std::vector<bool> used(b.size(), false);
  for (const Node& item : a) {
    bool found = false;
    for (std::size_t j = 0; j < b.size() && !found; ++j)
      if (!used[j] && itemsEqual(item, b[j])) used[j] = found = true;
    if (!found) return false;
  }
  return true;
}

// "x=2" or "2=x": the letter and its value.
std::optional<std::pair<char32_t, Node>> letterValue(const Node& item) {
  if (item.kind != Kind::relation || item.text != U"=" || item.children.size() != 2)
    return std::nullopt;
  // The left side is tried first, so x=y is read as x with the value y.
  for (int side : {0, 1})
    if (item.children[side].kind == Kind::letter)
      return std::pair{item.children[side].text[0], item.children[1 - side]};
  return std::nullopt;
}

// Lines and items end up in one row, so a system written with a brace and one written with commas
// are treated alike.
std::vector<Node> relationsOf(const Node& problem) {
  std::vector<Node> out;
  for (const auto& items : linesOf(problem))
    for (const Node& item : items) out.push_back(item);
  return out;
}

Truth holdsOne(const ex& difference, char32_t relation) {
  // Zero is settled exactly before any decimals are used, because rounding could give a true zero
  // a small value with a sign.
  if (relation == U'=') return isZero(difference) ? Truth::yes : Truth::no;
  if (isZero(difference)) return relation == U'n' || relation == U'm' ? Truth::yes : Truth::no;
  const ex v = GiNaC::evalf(difference);
  if (!GiNaC::is_a<GiNaC::numeric>(v) || !GiNaC::ex_to<GiNaC::numeric>(v).is_real())
    return Truth::unknown;
  const bool below = GiNaC::ex_to<GiNaC::numeric>(v).is_negative();
  // The difference is left minus right and not zero here. For 2<5 it is -3, so below is true and
  // matches the sign <; for 2>5 the two disagree and the answer is no.
  return (relation == U'<' || relation == U'n') == below ? Truth::yes : Truth::no;
}

// Checks that each given value is a root, then that no real root is missing. It counts the given
// roots with their multiplicity and judges what is left of the degree. The caller has made sure
// that each assignment holds just the letter v.
Truth polynomialSolutions(const ex& difference, char32_t v, const std::vector<Assignment>& sols) {
  const GiNaC::symbol& x = symbolOf(v);
  const ex nd = GiNaC::normal(difference);
  const ex num = GiNaC::expand(GiNaC::numer(nd)), den = GiNaC::denom(nd);
  if (!num.is_polynomial(x)) return Truth::unknown;
  const int degree = num.degree(x);
  // A numerator without the letter leaves no roots to compare with.
  if (degree <= 0) return Truth::unknown;
  std::vector<ex> roots;
  for (const Assignment& s : sols) {
    const auto r = valueOfCode(s.at(v));
    if (!r) return Truth::no;
    // The same root given twice is refused, and by value: 2 and 4/2 count as one.
    for (const ex& earlier : roots)
      if (isZero(earlier - *r)) return Truth::no;
    if (!isZero(num.subs(x == *r)) || isZero(den.subs(x == *r))) return Truth::no;
    roots.push_back(*r);
  }
  int counted = 0;
  ex rest = 1;
  for (const ex& r : roots) {
    ex p = num;
    // A root of multiplicity m is also a root of the first m-1 derivatives. For x²-6x+9 and the
    // root 3, p is zero at 3, then so is 2x-6, which makes counted 2 and left 0.
    while (counted < degree && isZero(p.subs(x == r))) {
      ++counted;
      rest *= x - r;
      p = p.diff(x);
    }
  }
  const int left = degree - counted;
  if (left == 0) return Truth::yes;
  if (left % 2 == 1) return Truth::no;  // an odd degree always has one more real solution
  if (left != 2) return Truth::unknown;
  try {
    // Dividing out the counted roots leaves a quadratic, and its discriminant decides. For
    // x³-x²+x-1 with the root 1, x²+1 is left with discriminant -4, so the answer is complete;
    // zero or more means a real root was not given.
    const ex q = GiNaC::expand(GiNaC::quo(num, GiNaC::expand(rest), x));
    const ex disc = q.coeff(x, 1) * q.coeff(x, 1) - 4 * q.coeff(x, 2) * q.coeff(x, 0);
    const ex d = GiNaC::evalf(disc);
    if (!GiNaC::is_a<GiNaC::numeric>(d)) return Truth::unknown;
    return GiNaC::ex_to<GiNaC::numeric>(d).is_negative() ? Truth::yes : Truth::no;
  } catch (const std::exception&) {
    return Truth::unknown;
  }
}

Truth equationSolutions(const Node& equation, const ex& difference,
                        const std::vector<Assignment>& sols) {
  if (sols.empty()) return Truth::no;
  const char32_t v = sols[0].begin()->first;
  // All assignments must give a value to the same single letter; a mixture is not judged.
  for (const Assignment& s : sols)
    if (s.size() != 1 || !s.count(v)) return Truth::unknown;
  const std::set<char32_t> inProblem = lettersIn(difference);
  if (!inProblem.count(v)) return Truth::no;
  if (inProblem.size() == 1) return polynomialSolutions(difference, v, sols);
  // A formula solved for one of its letters.
  if (sols.size() != 1) return Truth::unknown;
  const auto at = substitution(sols[0]);
  if (!at) return Truth::no;
  // Calls valueOf on the equation as written, not on the normalised difference, so a divisor that
  // the answer makes zero still throws and isSolutionSet answers no.
  if (!isZero(valueOf(equation.children[0], &*at) - valueOf(equation.children[1], &*at)))
    return Truth::no;
  // The values fit. If the numerator is of degree one in the letter, no second solution can exist;
  // at a higher degree there may be another, so the question stays open.
  const ex num = GiNaC::expand(GiNaC::numer(GiNaC::normal(difference)));
  return num.is_polynomial(symbolOf(v)) && num.degree(symbolOf(v)) == 1 ? Truth::yes
                                                                        : Truth::unknown;
}

Truth systemSolutions(const std::vector<Node>& equations, const std::vector<Assignment>& sols) {
  GiNaC::lst eqs, unknowns;
  std::set<char32_t> inProblem;
  for (const Node& e : equations) {
    const auto l = value(e.children[0]), r = value(e.children[1]);
    if (!l || !r) return Truth::unknown;
    eqs.append(*l == *r);
    for (char32_t c : lettersIn(*l - *r)) inProblem.insert(c);
  }
  // Judged only with as many letters as equations, which is why equationsOf turns a chain of n
  // sides into n-1 equations.
  if (inProblem.size() != equations.size()) return Truth::unknown;
  for (char32_t c : inProblem) unknowns.append(symbolOf(c));
  if (sols.size() != 1 || sols[0].size() != inProblem.size()) return Truth::no;
  try {
    // lsolve throws on a system that is not linear, which ends as unknown, and gives an empty list
    // when the equations contradict each other, which the size test turns into no.
    const ex solved = GiNaC::lsolve(eqs, unknowns);
    if (solved.nops() != inProblem.size()) return Truth::no;  // no single solution
    const auto at = substitution(sols[0]);
    if (!at) return Truth::no;
    for (const ex& s : solved) {
      if (!at->count(s.lhs())) return Truth::no;
      // A letter on the right side means the system leaves it free, so there is no single value to
      // compare with.
      if (!lettersIn(s.rhs()).empty()) return Truth::unknown;
      if (!isZero(s.rhs() - at->at(s.lhs()))) return Truth::no;
    }
    return Truth::yes;
  } catch (const std::exception&) {
    return Truth::unknown;
  }
}

Truth inequalitySolution(const ex& difference, char32_t relation, const Node& answer) {
  const std::set<char32_t> inProblem = lettersIn(difference);
  if (inProblem.size() != 1) return Truth::unknown;
  const char32_t v = *inProblem.begin();
  const GiNaC::symbol& x = symbolOf(v);
  const ex d = GiNaC::expand(difference);
  if (!d.is_polynomial(x) || d.degree(x) != 1) return Truth::unknown;
  const ex a = d.coeff(x, 1), b = d.coeff(x, 0);
  if (!GiNaC::is_a<GiNaC::numeric>(a)) return Truth::unknown;
  // Dividing by a negative coefficient turns the sign. For -2x+6<0, a is -2 and b is 6, so the
  // answer must use > with the bound 3, and the last test finds 3+6/(-2) = 0.
  const char32_t expected = GiNaC::ex_to<GiNaC::numeric>(a).is_negative()
                                ? turnedRelations(Text(1, relation))[0]
                                : relation;
  const auto lines = linesOf(answer);
  if (lines.size() != 1 || lines[0].size() != 1) return Truth::no;
  const Node& item = lines[0][0];
  if (item.kind != Kind::relation || item.children.size() != 2) return Truth::no;
  char32_t given = item.text[0];
  const Node* bound = &item.children[1];
  // With the letter on the right, as in 3<x, the item is read from the other end: the sign becomes
  // > and the bound is the left side.
  if (item.children[0].kind != Kind::letter) {
    given = turnedRelations(item.text)[0];
    bound = &item.children[0];
    if (item.children[1].kind != Kind::letter || item.children[1].text[0] != v) return Truth::no;
  } else if (item.children[0].text[0] != v) {
    return Truth::no;
  }
  const auto bv = value(*bound);
  if (!bv || given != expected) return Truth::no;
  return isZero(*bv + b / a) ? Truth::yes : Truth::no;
}

bool equalLines(const Node& a, const Node& b) {
  const auto la = linesOf(a), lb = linesOf(b);
  if (la.size() != lb.size()) return false;
  if (la.size() == 1) return linesEqual(la[0], lb[0]);
  // The two lines of a brace may stand in either order, so both pairings are tried.
  return (linesEqual(la[0], lb[0]) && linesEqual(la[1], lb[1])) ||
         (linesEqual(la[0], lb[1]) && linesEqual(la[1], lb[0]));
}

}  // namespace

bool weighedEqual(const Node& a, const Node& b) {
  try {
    return equalLines(a, b);
  } catch (const std::exception&) {
    return false;
  }
}

// Reads an answer in one of two ways. One letter repeated means alternatives, so x=2,3 gives two
// assignments; different letters mean one joint solution, so x=2,y=3 gives a single assignment. A
// mixture such as x=1,x=2,y=3 gives nullopt.
std::optional<std::vector<Assignment>> solutionsOf(const Node& answer) {
  const auto lines = linesOf(answer);
  std::vector<std::vector<std::pair<char32_t, Text>>> given;
  for (const auto& items : lines) {
    given.emplace_back();
    for (const Node& item : items) {
      const auto lv = letterValue(item);
      if (!lv) return std::nullopt;
      given.back().push_back({lv->first, codeOf(lv->second)});
    }
  }
  std::vector<Assignment> out;
  if (given.size() == 1) {
    std::set<char32_t> seen;
    for (const auto& [l, v] : given[0]) seen.insert(l);
    if (seen.size() == 1) {
      for (const auto& [l, v] : given[0]) out.push_back({{l, v}});
      return out;
    }
    if (seen.size() != given[0].size()) return std::nullopt;
    Assignment one;
    for (const auto& [l, v] : given[0]) one[l] = v;
    return std::vector<Assignment>{one};
  }
  Assignment one;
  for (const auto& line : given) {
    // Under a brace each line must give exactly one letter, and no letter twice.
    if (line.size() != 1 || one.count(line[0].first)) return std::nullopt;
    one[line[0].first] = line[0].second;
  }
  return std::vector<Assignment>{one};
}

namespace {

Truth holdsAtUnguarded(const Node& problem, const Assignment& values) {
  const auto at = substitution(values);
  if (!at) return Truth::unknown;
  // A single failed relation decides at once. An unknown one is only remembered, since a later
  // relation may still give a definite no.
  Truth all = Truth::yes;
  for (const Node& rel : relationsOf(problem)) {
    if (rel.kind != Kind::relation) return Truth::unknown;
    for (std::size_t i = 0; i + 1 < rel.children.size(); ++i) {
      const ex l = valueOf(rel.children[i], &*at), r = valueOf(rel.children[i + 1], &*at);
      const Truth t = holdsOne(l - r, rel.text[i]);
      if (t == Truth::no) return Truth::no;
      if (t == Truth::unknown) all = Truth::unknown;
    }
  }
  return all;
}

// The equations of a problem, a chain "A=B=C" standing as the system A=C, B=C.
std::vector<Node> equationsOf(const Node& problem) {
  std::vector<Node> out;
  for (Node rel : relationsOf(problem)) {
    if (rel.kind != Kind::relation || rel.children.size() < 3 ||
        rel.text.find_first_not_of(U'=') != Text::npos) {
      out.push_back(std::move(rel));
      continue;
    }
    // Each side but the last is set equal to the last: x+y=2x=6 becomes x+y=6 and 2x=6.
    for (std::size_t i = 0; i + 1 < rel.children.size(); ++i)
      out.push_back({Kind::relation, U"=", {rel.children[i], rel.children.back()}, rel.column});
  }
  return out;
}

Truth isSolutionSetUnguarded(const Node& problem, const Node& answer) {
  const std::vector<Node> rels = equationsOf(problem);
  for (const Node& r : rels)
    if (r.kind != Kind::relation || r.children.size() != 2) return Truth::unknown;
  if (rels.empty()) return Truth::unknown;
  const auto l = value(rels[0].children[0]), r = value(rels[0].children[1]);
  if (!l || !r) return Truth::unknown;
  // A single inequality goes its own way because its answer is a range, which solutionsOf cannot
  // read. Several relations with an inequality among them are not judged.
  if (rels.size() == 1 && rels[0].text != U"=")
    return inequalitySolution(*l - *r, rels[0].text[0], answer);
  for (const Node& rel : rels)
    if (rel.text != U"=") return Truth::unknown;
  const auto sols = solutionsOf(answer);
  if (!sols) return Truth::no;
  if (rels.size() == 1) return equationSolutions(rels[0], *l - *r, *sols);
  return systemSolutions(rels, *sols);
}

Truth fullyFactoredUnguarded(const Node& expression) {
  const auto whole = value(expression);
  if (!whole || lettersIn(*whole).empty() || holdsRadical(*whole)) return Truth::unknown;
  const Node* top = &expression;
  while (top->kind == Kind::negative || top->kind == Kind::positive) top = &top->children[0];
  std::vector<const Node*> factors;
  // A stack of nodes still to open, so that products nested in products end up as one flat set of
  // factors; their order does not matter.
  std::vector<const Node*> open{top};
  while (!open.empty()) {
    const Node* f = open.back();
    open.pop_back();
    if (f->kind == Kind::product || f->kind == Kind::times) {
      for (const Node& c : f->children) open.push_back(&c);
    } else {
      // The base of a power is tested alone: (x+1)² passes because x+1 cannot be split. A bracket
      // is kept as one factor and tested by its value.
      factors.push_back(f->kind == Kind::power ? &f->children[0] : f);
    }
  }
  for (const Node* f : factors) {
    if (f->kind == Kind::fraction || f->kind == Kind::quotient) return Truth::unknown;
    const auto v = value(*f);
    if (!v) return Truth::unknown;
    const ex e = GiNaC::expand(*v);
    // A plain number is no obstacle, so in 2(x+7) just the bracket is tested.
    if (lettersIn(e).empty()) continue;
    try {
      // A common number left inside a bracket, as in (2x+14), is a factor not yet taken out.
      if (GiNaC::abs(e.integer_content()) != 1) return Truth::no;
      const ex split = GiNaC::factor(e);
      // A factor that is itself a power when factored, as x²+2x+1 is (x+1)², was not written out
      // as far as it goes.
      if (GiNaC::is_a<GiNaC::power>(split)) return Truth::no;
      if (GiNaC::is_a<GiNaC::mul>(split)) {
        // Counts the parts that are not numbers. A sign of -1 in front is let through, any other
        // number means a common factor was left inside, and two or more parts mean the factor
        // still splits.
        int parts = 0;
        for (const ex& part : split) {
          if (GiNaC::is_a<GiNaC::numeric>(part)) {
            if (GiNaC::abs(GiNaC::ex_to<GiNaC::numeric>(part)) != 1) return Truth::no;
          } else {
            ++parts;
          }
        }
        if (parts > 1) return Truth::no;
      }
    } catch (const std::exception&) {
      return Truth::unknown;
    }
  }
  return Truth::yes;
}

}  // namespace

// GiNaC throws where a value cannot be had (a zero divisor met on substituting, an operation it
// refuses): such a question has no answer, never a crash.
Truth holdsAt(const Node& problem, const Assignment& values) {
  // pole_error is itself a std::exception, so its handler must come first; the other way round a
  // zero divisor would end as unknown instead of no.
  try {
    return holdsAtUnguarded(problem, values);
  } catch (const GiNaC::pole_error&) {
    return Truth::no;  // a divisor that the values make zero
  } catch (const std::exception&) {
    return Truth::unknown;
  }
}

Truth isSolutionSet(const Node& problem, const Node& answer) {
  try {
    return isSolutionSetUnguarded(problem, answer);
  } catch (const GiNaC::pole_error&) {
    return Truth::no;  // a divisor that the answer makes zero
  } catch (const std::exception&) {
    return Truth::unknown;
  }
}

Truth fullyFactored(const Node& expression) {
  try {
    return fullyFactoredUnguarded(expression);
  } catch (const std::exception&) {
    return Truth::unknown;
  }
}

}  // namespace answers
