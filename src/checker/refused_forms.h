// Reasonable ways of writing a right answer that the judge would still call wrong: the other way
// of writing a fractional coefficient (½x and x/2) and a decimal for a fraction (0.5 and ½). They
// are listed so that the teacher can add the ones pupils will type.
#pragma once

#include <vector>

#include "answers/answers.h"
#include "checker/file_check.h"

namespace checker {

// The other writings of an answer by the rules above, each one rule applied everywhere it can be.
std::vector<answers::Node> otherWritings(const answers::Node& answer);

// Adds a note for every other writing of a right answer that no listed answer matches.
void listRefusedForms(Problem& problem);

}  // namespace checker
