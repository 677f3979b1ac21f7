// Inside the answers room: answer trees as GiNaC's exact values, for the parts that weigh and
// solve them.
#pragma once

#include <ginac/ginac.h>

#include <optional>
#include <set>

#include "answers/answers.h"

namespace answers::exact {

// GiNaC's symbol for one of the letters x y a b c.
const GiNaC::symbol& symbolOf(char32_t letter);

// The value of an expression tree, the letters given values in at standing for them; nullopt for
// what has no value (a relation, a list, a brace) or meets a zero divisor.
std::optional<GiNaC::ex> value(const Node& n, const GiNaC::exmap* at = nullptr);
std::optional<GiNaC::ex> valueOfCode(const base::Text& code);

// Zero for every value of the letters.
bool isZero(const GiNaC::ex& e);

// The letters x y a b c that a value holds.
std::set<char32_t> lettersIn(const GiNaC::ex& e);

// The letters' values read from their codes; nullopt when one is not a letter or has no value.
std::optional<GiNaC::exmap> substitution(const Assignment& values);

}  // namespace answers::exact
