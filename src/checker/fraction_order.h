// A fraction is written denominator first (k<denominator>k<numerator>k), and a teacher who writes
// it the other way round gets the reciprocal: the answer with every fraction turned over shows
// what was meant.
#pragma once

#include <optional>

#include "answers/answers.h"

namespace checker {

// The tree with the numerator and the denominator of every fraction exchanged; nullopt when it
// holds no fraction.
std::optional<answers::Node> withFractionsTurned(const answers::Node& tree);

}  // namespace checker
