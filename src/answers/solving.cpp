// Solving the equations of a story exactly: the real solutions of a polynomial equation in one
// letter (rational, or p ± √q), and the one solution of a linear system, written back as answer
// code.
#include <ginac/ginac.h>

#include <algorithm>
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

// The roots of a quadratic factor with rational coefficients, as codes "p+rqr" and "p-rqr" (p and
// q rational, q > 0); none when it has no real root. A root it shares with a linear factor would
// have been split off by factor().
std::optional<std::vector<Text>> quadraticRoots(const ex& p, const GiNaC::symbol& x) {
  const ex a = p.coeff(x, 2), b = p.coeff(x, 1), c = p.coeff(x, 0);
  const ex disc = GiNaC::expand(b * b - 4 * a * c);
  if (!GiNaC::is_a<GiNaC::numeric>(disc) || !GiNaC::ex_to<GiNaC::numeric>(disc).is_rational())
    return std::nullopt;
  if (GiNaC::ex_to<GiNaC::numeric>(disc).is_negative()) return std::vector<Text>{};
  const auto middle = rationalCode(GiNaC::normal(-b / (2 * a)));
  const auto under = rationalCode(GiNaC::normal(disc / (4 * a * a)));
  if (!middle || !under) return std::nullopt;
  const Text root = U"r" + *under + U"r";
  if (*middle == U"0") return std::vector<Text>{root, U"-" + root};
  return std::vector<Text>{*middle + U"+" + root, *middle + U"-" + root};
}

// The real roots of a polynomial in x, each once, as answer codes: rational ones, and the pairs
// p ± √q of its quadratic factors; nullopt when a factor of higher degree is left.
std::optional<std::vector<Text>> exactRoots(const ex& polynomial, const GiNaC::symbol& x) {
  const ex factored = GiNaC::factor(polynomial);
  std::vector<ex> factors;
  if (GiNaC::is_a<GiNaC::mul>(factored)) {
    for (std::size_t i = 0; i < factored.nops(); ++i) factors.push_back(factored.op(i));
  } else {
    factors.push_back(factored);
  }
  // A rational's code is one writing of it, so a root met twice has the same code.
  std::vector<Text> roots;
  const auto add = [&roots](const Text& root) {
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
  };
  for (ex f : factors) {
    if (GiNaC::is_a<GiNaC::power>(f)) f = f.op(0);
    if (!f.has(x)) continue;
    const ex p = GiNaC::expand(f);
    const int degree = p.degree(x);
    if (degree == 1) {
      const auto code = rationalCode(GiNaC::normal(-p.coeff(x, 0) / p.coeff(x, 1)));
      if (!code) return std::nullopt;
      add(*code);
    } else if (degree == 2) {
      const auto pair = quadraticRoots(p, x);
      if (!pair) return std::nullopt;
      for (const Text& r : *pair) add(r);
    } else {
      return std::nullopt;
    }
  }
  return roots;
}

std::optional<Solutions> exactSolutionsUnguarded(const Node& equation, const Node* conditions) {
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
  const auto roots = exactRoots(numerator, x);
  if (!roots) return std::nullopt;
  Solutions out{letter, {}};
  for (const Text& code : *roots) {
    // normal() cancels a factor that a divisor shares with its dividend, as in (x²-1)/(x-1), so
    // each root is tried in the equation as written: one that makes a divisor zero is none.
    const Assignment at{{letter, code}};
    if (holdsAt(equation, at) == Truth::yes && meets(conditions, at)) out.values.push_back(code);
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
std::optional<Solutions> exactSolutions(const Node& equation, const Node* conditions) {
  try {
    return exactSolutionsUnguarded(equation, conditions);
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

namespace {

// The value of a tree as the generators' polynomials have it: a divisor must come to a number.
struct NoPolynomial : std::exception {};

ex polynomialValue(const Node& n) {
  switch (n.kind) {
    case Kind::number:
    case Kind::letter: {
      const auto v = value(n);
      if (!v) throw NoPolynomial{};
      return *v;
    }
    case Kind::negative:
      return -polynomialValue(n.children[0]);
    case Kind::positive:
    case Kind::group:
      return polynomialValue(n.children[0]);
    case Kind::sum: {
      ex out = 0;
      for (const Node& c : n.children) out += polynomialValue(c);
      return GiNaC::expand(out);
    }
    case Kind::product:
    case Kind::times: {
      ex out = 1;
      for (const Node& c : n.children) out *= polynomialValue(c);
      return GiNaC::expand(out);
    }
    case Kind::quotient:
    case Kind::fraction: {
      // A fraction's children are numerator and denominator, a quotient's dividend and divisor.
      const ex divisor = polynomialValue(n.children[1]);
      if (!GiNaC::is_a<GiNaC::numeric>(divisor) || divisor.is_zero()) throw NoPolynomial{};
      return GiNaC::expand(polynomialValue(n.children[0]) / divisor);
    }
    case Kind::power: {
      const auto exponent = wholeNumber(n.children[1]);
      if (!exponent) throw NoPolynomial{};
      return GiNaC::expand(GiNaC::pow(polynomialValue(n.children[0]), *exponent));
    }
    default:
      throw NoPolynomial{};
  }
}

std::string written(const GiNaC::numeric& q) {
  std::ostringstream out;
  out << q;
  return out.str();
}

}  // namespace

std::optional<std::vector<Term>> polynomialOf(const Node& expression) {
  try {
    const ex p = polynomialValue(expression);
    std::vector<Term> terms;
    const auto add = [&](const ex& monomial) {
      Term t;
      ex coefficient = monomial;
      for (std::size_t i = 0; i < t.powers.size(); ++i) {
        const GiNaC::symbol& letter = symbolOf(U"xyabc"[i]);
        t.powers[i] = monomial.degree(letter);
        coefficient = coefficient.coeff(letter, t.powers[i]);
      }
      if (!GiNaC::is_a<GiNaC::numeric>(coefficient) ||
          !GiNaC::ex_to<GiNaC::numeric>(coefficient).is_rational())
        throw NoPolynomial{};
      t.coefficient = written(GiNaC::ex_to<GiNaC::numeric>(coefficient));
      terms.push_back(std::move(t));
    };
    if (GiNaC::is_a<GiNaC::add>(p)) {
      for (const ex& monomial : p) add(monomial);
    } else if (!p.is_zero()) {
      add(p);
    }
    return terms;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace answers
