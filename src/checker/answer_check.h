// The checks of one problem: its formulas fit their boxes, its answers are well formed, typeable
// and within the answer box, no answer hides behind an equal earlier one, and what the task asks is
// proved where the checker can read it.
#pragma once

#include "checker/file_check.h"

namespace checker {

// Adds the problem's findings to problem.findings.
void checkProblem(Problem& problem);

// The code as it is shown to a teacher: the file's own writing, with the comma as q.
std::string shownCode(const base::Text& code);

}  // namespace checker
