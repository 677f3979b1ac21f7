// Answers read as mathematics: the answer code a pupil types (or a problem file lists) read into an
// expression tree, compared as the same written form up to reordering, and weighed by value.
//
// The reader knows the whole keypad alphabet: numbers ("12", "0.5"), the letters x y a b c, the
// signs + - p(±) *(×) /(÷), brackets, fractions "k<denominator>k<numerator>k", roots "r...r",
// powers (a digit 2, 3 or 4 followed by "j" raises what stands before it), the relations = < > and
// n(≦) m(≧), solutions separated by "," and the two-line brace "<line>[<line>".
//
// The obelus divides by the whole monomial after it, as at school: "6a2jb/3ab" is 6a²b÷(3ab).
//
//   answers::Parsed p = answers::read(U"x=k3k-2k");
//   if (!p) show(p.error.column, p.error.japanese);
//   answers::sameForm(U"x=-k3k2k", U"-k3k2k=x");   // true: the same answer written another way
//   answers::equalInValue(U"k4k2k", U"k2k1k");      // true: 2/4 and 1/2 have one value
//
// The forms that sameForm takes as one are exactly these: the order of the terms of a sum and of
// the factors of a product, at every level (a bracketed sum inside a sum, or product inside a
// product, joins it); the two sides of a relation, the relation turned ("x<3" and "3>x"); the order
// of the solutions of a list and of the two lines of a brace; "x=±a" against "x=a,-a" and
// "x=a,x=-a" (a bare value after a relation keeps its letter and relation); a minus sign before a
// fraction, on its numerator or on its denominator (a numerator "-(5x-15)" gives its minus to the
// fraction as "5x-15" would); a fraction's coefficient before the letter or in the numerator
// ("k6k19kx" and "k6k19xk", "k2k1kx" and "k2kxk"); brackets that group nothing ("x=(7)",
// "2x+(3)", "k8k(5x-15)k"); × between factors written side by side ("2*x" and "2x"); a leading
// "+"; and a system's solution on one line, "x=2,y=1", against the brace "x=2[y=1". Nothing else:
// an unreduced fraction, a root that can still be simplified, an unfinished expansion or
// factorisation, a minus carried into a bracket ("k8k-5x+15k" against "-k8k5x-15k") are other
// forms.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"

namespace answers {

enum class Kind {
  number,     // text: the digits as typed, maybe with a decimal point ("12", "0.5")
  letter,     // text: one of x y a b c
  negative,   // one child: a term after a minus sign
  plusMinus,  // one child: a term after ±
  positive,   // one child: a first term written with a leading "+"
  sum,        // two or more children: the terms in typed order (signs are negative/plusMinus)
  product,    // two or more children: factors written side by side
  times,      // two or more children: factors joined by ×
  quotient,   // two children: dividend ÷ divisor
  fraction,   // two children: numerator, denominator
  root,       // one child: what stands under the root
  power,      // two children: the base and the raised digit (a number)
  group,      // one child: what stands inside brackets
  relation,   // two or more children: the sides; text: the relation codes between them ("=", "<<")
  list,       // two or more children: solutions or values separated by ","
  brace,      // two children: the first and the second line
};

struct Node {
  Kind kind = Kind::number;
  base::Text text;
  std::vector<Node> children;
  int column = 0;  // 1-based column of the code where this node starts
  // Read as typed: a bracket, a root or a fraction the code stopped in before it was closed (a
  // fraction in its denominator, its numerator then empty).
  bool open = false;

  friend bool operator==(const Node&, const Node&) = default;
};

// The whole number a node writes in digits, when it is one (and small enough to weigh).
std::optional<std::int64_t> wholeNumber(const Node& n);

// Why a code is not well formed: the 1-based column of the character at fault (one past the end
// for a code that stops too early) and the reason in Japanese and in English.
struct ReadError {
  int column = 0;
  base::Text japanese;
  std::string english;
};

// A read code: the tree, or the error when the code is not well formed.
struct Parsed {
  std::optional<Node> tree;
  ReadError error;
  explicit operator bool() const { return tree.has_value(); }
};

// Reads an answer code. A trailing end-of-formula character (13) is allowed and ignored.
Parsed read(const base::Text& code);

// Reads a code as far as it is typed, to show it, never to weigh it: the code may stop inside a
// bracket, a root or a fraction, or where a term is expected, and hold a power mark after no raised
// digit (see reader.cpp for the tree it gives). Characters outside the code, or a code that goes on
// where it cannot, are still an error.
Parsed readAsTyped(const base::Text& code);

// The code a tree is written as (read(codeOf(t)) gives t back, up to columns).
base::Text codeOf(const Node& tree);

// Whether brackets round inside group nothing (a number, a letter, a root, a fraction, a power or
// brackets again), so that they may be dropped without changing the form.
bool groupsNothing(const Node& inside);

// The same answer written in another order (the rules above). Codes that are not well formed are
// the same only when they are the same text.
bool sameForm(const Node& a, const Node& b);
bool sameForm(const base::Text& a, const base::Text& b);

// Whether a line of the answer gives one solution twice, in the same form ("x=7,7", "x=7,x=7").
bool repeatsASolution(const Node& answer);

// Equal in value, exactly (rationals and radicals, letters as unknowns): two expressions with the
// same value for every value of the letters; two relations with the same relation and sides of
// equal value (turned or not); lists and braces whose solutions or lines pair off so. ± stands for
// both of its values. False when either is not well formed or not of the same shape.
bool equalInValue(const Node& a, const Node& b);
bool equalInValue(const base::Text& a, const base::Text& b);

enum class Truth { no, yes, unknown };

// Values of letters: letter -> answer code of its value (e.g. {'x', "-k3k2k"}).
using Assignment = std::map<char32_t, base::Text>;

// The solutions an answer states: "x=2,3" gives {x=2} and {x=3}; "x=1pr2r" two; "x=2[y=3" one
// assignment of two letters; "a=k2kck+b" one whose value holds other letters. Nullopt when the
// answer is no list of letter = value (an inequality, an expression).
std::optional<std::vector<Assignment>> solutionsOf(const Node& answer);

// Whether every relation of a problem (one line or a brace) holds at the assignment, the letters
// not assigned standing for any value. Unknown when it cannot be worked out.
Truth holdsAt(const Node& problem, const Assignment& values);

// Whether an answer is the complete solution set of a problem: an equation in one letter (linear
// or polynomial: every real solution listed, none false), a brace of two linear equations, a
// formula solved for one of its letters, a linear inequality in one letter; a chain "A=B=C" is
// the system A=C, B=C. Unknown for what it cannot decide.
Truth isSolutionSet(const Node& problem, const Node& answer);

// Whether an expression is a product of factors that no longer factor over the integers (a
// number times powers of irreducible polynomials). Unknown when it holds no letter or a root.
Truth fullyFactored(const Node& expression);

// The real solutions of an equation in one letter, linear or polynomial, that meet every condition
// (relations in that letter; none when conditions is null), each as the answer code of its value
// ("4", "-k3k4k", "1+r2r"), with the letter. Nullopt when they cannot all be had exactly: a factor
// of degree three or more that does not split over the rationals, no letter or two, no equation.
struct Solutions {
  char32_t letter = 0;
  std::vector<base::Text> values;
};
std::optional<Solutions> exactSolutions(const Node& equation, const Node* conditions);

// The one solution of a brace or list of linear equations in as many letters, each value as the
// answer code of a rational, when there is exactly one and it meets every condition.
std::optional<Assignment> linearSystemSolution(const Node& system, const Node* conditions);

// The value of an expression with the letters at the values given, as the answer code of a
// rational; nullopt when it is no rational number.
std::optional<base::Text> rationalValueAt(const Node& expression, const Assignment& values);

// An expression multiplied out as a polynomial in the letters with rational coefficients, as the
// problem generators expand their formulas: each term the powers of x, y, a, b, c and its
// coefficient written for a program to read ("3", "-3/2"), in GiNaC's order, no term zero (none at
// all for 0). Nullopt for what is no such polynomial: a root (even of a square), ±, a division by
// anything but a number other than 0 (even where it would cancel), a relation, a list.
struct Term {
  std::array<int, 5> powers{};
  std::string coefficient;
};
std::optional<std::vector<Term>> polynomialOf(const Node& expression);

}  // namespace answers
