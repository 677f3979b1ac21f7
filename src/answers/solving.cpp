// Solving the equations of a story exactly: the rational solutions of a polynomial equation in one
// letter, and the one solution of a linear system, written back as answer code.
#include <ginac/ginac.h>

#include <sstream>

#include "answers/answers.h"
#include "answers/exact.h"
#include "answers/lines.h"

namespace answers {

namespace {

using base::Text;
using GiNaC::ex;
using namespace exact;

// A rational number as answer code: "-3", "k4k3k", "-k4k3k".
std::optional<Text> rationalCode(const ex& e) {
  if (!GiNaC::is_a<GiNaC::numeric>(e)) return std::nullopt;
  const GiNaC::numeric q = GiNaC::ex_to<GiNaC::numeric>(e);
  if (!q.is_rational()) return std::nullopt;
  const GiNaC::numeric n = GiNaC::abs(q.numer()), d = q.denom();
  const auto digits = [](const GiNaC::numeric& k) {
    std::ostringstream out;
    out << k;
    return base::fromUtf8(out.str());
  };
  const Text sign = q.is_negative() ? U"-" : U"";
  if (d == 1) return sign + digits(n);
  return sign + U"k" + digits(d) + U"k" + digits(n) + U"k";
}

// The equations of a problem: every line and item must be an equation of two sides.
std::optional<std::vector<ex>> differences(const Node& problem) {
  std::vector<ex> out;
  for (const auto& items : linesOf(problem)) {
    for (const Node& rel : items) {
      if (rel.kind != Kind::relation || rel.text != U"=" || rel.children.size() != 2)
        return std::nullopt;
      const auto l = value(rel.children[0]), r = value(rel.children[1]);
      if (!l || !r) return std::nullopt;
      out.push_back(*l - *r);
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

bool meets(const Node* conditions, const Assignment& at) {
  return !conditions || holdsAt(*conditions, at) == Truth::yes;
}

// The rational roots of a polynomial in x, each once; nullopt when a factor of degree two with
// real roots, or of higher degree, is left (its roots are not rational).
std::optional<std::vector<ex>> rationalRoots(const ex& polynomial, const GiNaC::symbol& x) {
  const ex factored = GiNaC::factor(polynomial);
  std::vector<ex> factors;
  if (GiNaC::is_a<GiNaC::mul>(factored)) {
    for (std::size_t i = 0; i < factored.nops(); ++i) factors.push_back(factored.op(i));
  } else {
    factors.push_back(factored);
  }
  std::vector<ex> roots;
  for (ex f : factors) {
    if (GiNaC::is_a<GiNaC::power>(f)) f = f.op(0);
    if (!f.has(x)) continue;
    const ex p = GiNaC::expand(f);
    const int degree = p.degree(x);
    if (degree == 1) {
      const ex root = GiNaC::normal(-p.coeff(x, 0) / p.coeff(x, 1));
      bool seen = false;
      for (const ex& r : roots) seen = seen || isZero(r - root);
      if (!seen) roots.push_back(root);
    } else if (degree == 2) {
      const ex disc =
          GiNaC::expand(p.coeff(x, 1) * p.coeff(x, 1) - 4 * p.coeff(x, 2) * p.coeff(x, 0));
      if (!GiNaC::is_a<GiNaC::numeric>(disc) || !GiNaC::ex_to<GiNaC::numeric>(disc).is_negative())
        return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return roots;
}

std::optional<Solutions> rationalSolutionsUnguarded(const Node& equation, const Node* conditions) {
  const auto ds = differences(equation);
  if (!ds || ds->size() != 1) return std::nullopt;
  const std::set<char32_t> held = lettersIn(ds->front());
  if (held.size() != 1) return std::nullopt;
  const char32_t letter = *held.begin();
  const GiNaC::symbol& x = symbolOf(letter);
  const ex nd = GiNaC::normal(ds->front());
  const ex numerator = GiNaC::expand(GiNaC::numer(nd));
  if (!numerator.is_polynomial(x) || !GiNaC::denom(nd).is_polynomial(x) || numerator.degree(x) < 1)
    return std::nullopt;
  const auto roots = rationalRoots(numerator, x);
  if (!roots) return std::nullopt;
  Solutions out{letter, {}};
  for (const ex& r : *roots) {
    const auto code = rationalCode(r);
    if (!code) return std::nullopt;
    // normal() cancels a factor that a divisor shares with its dividend, as in (x²-1)/(x-1), so
    // each root is tried in the equation as written: one that makes a divisor zero is none.
    const Assignment at{{letter, *code}};
    if (holdsAt(equation, at) == Truth::yes && meets(conditions, at)) out.values.push_back(*code);
  }
  return out;
}

std::optional<Assignment> linearSystemSolutionUnguarded(const Node& system,
                                                        const Node* conditions) {
  const auto ds = differences(system);
  if (!ds) return std::nullopt;
  std::set<char32_t> held;
  GiNaC::lst equations, unknowns;
  for (const ex& d : *ds) {
    for (char32_t c : lettersIn(d)) held.insert(c);
    equations.append(d == 0);
  }
  if (held.size() != ds->size()) return std::nullopt;
  for (char32_t c : held) unknowns.append(symbolOf(c));
  for (const ex& d : *ds)
    for (char32_t c : held)
      if (GiNaC::expand(d).degree(symbolOf(c)) > 1) return std::nullopt;
  const ex solved = GiNaC::lsolve(equations, unknowns);
  if (solved.nops() != held.size()) return std::nullopt;
  Assignment out;
  for (const ex& s : solved) {
    const auto code = rationalCode(s.rhs());
    if (!code) return std::nullopt;
    for (char32_t c : held)
      if (s.lhs().is_equal(symbolOf(c))) out[c] = *code;
  }
  if (out.size() != held.size() || !meets(conditions, out)) return std::nullopt;
  return out;
}

}  // namespace

// GiNaC throws where it cannot go on (a system it cannot solve, a division by zero met on the
// way): such a model has no solution the checker can use, never a crash.
std::optional<Solutions> rationalSolutions(const Node& equation, const Node* conditions) {
  try {
    return rationalSolutionsUnguarded(equation, conditions);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<Assignment> linearSystemSolution(const Node& system, const Node* conditions) {
  try {
    return linearSystemSolutionUnguarded(system, conditions);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<Text> rationalValueAt(const Node& expression, const Assignment& values) {
  try {
    const auto at = substitution(values);
    if (!at) return std::nullopt;
    const auto v = value(expression, &*at);
    if (!v) return std::nullopt;
    return rationalCode(GiNaC::normal(*v));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace answers
