// Whether a new adventure of this run reviews missed problems: the player's --review for one run,
// or the teacher's class setting for every run.
#pragma once

namespace program {

bool wantsReview(bool fromCommandLine, bool fromClass);

}  // namespace program
