// Proving a problem's answers from what its task asks: the right answers right and finished, the
// known wrong answers not right, and the reasonable forms that the judge would still refuse.
#pragma once

#include "checker/file_check.h"

namespace checker {

// Reads the task into problem.task and adds what it proves or cannot prove to problem.findings.
void prove(Problem& problem);

// Whether a remark tells the pupil that the form is not finished (約分, 簡単に, ...).
bool remarkNamesUnfinished(const base::Text& remark);

}  // namespace checker
