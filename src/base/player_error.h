// What the player reads when the game cannot go on: a sentence a child can read and what to do,
// then the technical line (file, line, what was expected) for the teacher.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/text.h"

namespace base {

// A data file is missing or broken.
Text brokenDataText(const std::string& technical);
// Something went wrong inside the program itself.
Text internalErrorText(const std::string& technical);

// Runs one call of the game for a platform. The end of the program gives its status; a broken data
// file or an error inside the program is told through tell (what the player reads, then the
// technical line) and gives status 1. Nothing when the game goes on.
std::optional<int> runGameCall(
    const std::function<void()>& call,
    const std::function<void(const Text& forPlayer, const std::string& technical)>& tell);

}  // namespace base
