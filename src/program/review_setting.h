// Whether a new adventure of this run reviews missed problems: the player's --review for one run,
// or the teacher's class setting for every run.
#pragma once

namespace program {

bool wantsReview(bool fromCommandLine, bool fromClass);
// The same with the class setting the game has read (class.ini: review = on); the page, which has
// no command line, asks with false.
bool reviewForNewAdventures(bool fromCommandLine);

}  // namespace program
