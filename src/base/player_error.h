// What the player reads when the game cannot go on: a sentence a child can read and what to do,
// then the technical line (file, line, what was expected) for the teacher.
#pragma once

#include <string>

#include "base/text.h"

namespace base {

// A data file is missing or broken.
Text brokenDataText(const std::string& technical);
// Something went wrong inside the program itself.
Text internalErrorText(const std::string& technical);

}  // namespace base
