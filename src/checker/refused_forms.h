// Reasonable ways of writing a right answer that the judge would still call wrong: a decimal for a
// fraction and a fraction for a decimal (0.5 and ½). They are listed so that the teacher can add
// the ones pupils will type. (The two writings of a fractional coefficient, ½x and x/2, the judge
// takes as one form.)
#pragma once

#include <vector>

#include "answers/answers.h"
#include "checker/file_check.h"

namespace checker {

// The other writing of an answer by the rule above, applied everywhere it can be.
std::vector<answers::Node> otherWritings(const answers::Node& answer);

// Adds a note for every other writing of a right answer that no listed answer matches.
void listRefusedForms(Problem& problem);

}  // namespace checker
