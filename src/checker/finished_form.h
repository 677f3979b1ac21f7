// Whether an answer is written to the end, as a teacher marks it: nothing left to work out. The
// value is not looked at here, only the written form.
#pragma once

#include <optional>
#include <string>

#include "answers/answers.h"

namespace checker {

// Why a form is not finished, in Japanese and English.
struct Unfinished {
  std::string ja, en;
};

// For an expression, a list or a relation: the first thing left to do, or nullopt when the form
// is finished. With brackets allowed (a factorisation), a bracketed sum is no unfinished work.
std::optional<Unfinished> unfinishedWork(const answers::Node& tree, bool bracketsAllowed);

}  // namespace checker
