// What the checker finds across the problems of a file and of a folder: a problem asked twice, and
// a monster that asks more than three problems of one shape.
//
// A repeat is wrong and fails the check. A shape is a note for now, which fails nothing, until
// every shipped folder holds to the count; shapeKind then becomes Kind::wrong.
#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "base/text.h"
#include "checker/file_check.h"

namespace checker {

// A monster asks at most this many problems of one shape.
constexpr int mostOfOneShape = 3;

// The kind of a finding of a monster over mostOfOneShape.
constexpr Kind shapeKind = Kind::wrong;

// A text or a formula with its numbers and signs left out: every number (digits, with a decimal
// point inside; in a text also a number in kanji) becomes one mark "#", and is left out altogether
// where it stands before a letter, a bracket or a root, as a coefficient (which is not written when
// it is 1); the signs + - ± are left out. code says the text is answer code (a g line), where p is
// ± and r opens and closes a root.
base::Text shapeOf(const base::Text& text, bool code);

// The four forms of a problem as a monster shows them: the first part's formula and text, the
// second part's formula and text.
using ProblemText = std::array<base::Text, 4>;
ProblemText problemText(const Problem& problem);
// The same, each form by its shape.
ProblemText problemShape(const Problem& problem);

// Reports, at the fourth problem of a shape, a file that asks more than mostOfOneShape of it.
void findShapes(FileReport& report);

// Finds wrong every problem whose text an earlier problem of the same folder has, naming the first.
void findRepeats(std::vector<FileReport>& reports);

// Checks each file, then the files together: what a teacher's command line asks for.
std::vector<FileReport> checkFiles(const std::vector<std::filesystem::path>& files);

}  // namespace checker
