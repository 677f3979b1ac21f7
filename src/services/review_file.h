// The review file of a slot, REVIEW<k>.DAT beside its save files: one line for each monster file
// met, its name, how many times its monsters were met, and for each problem waiting to come back
// its number, its box and the meeting at which it was last asked:
//   "MON11/MON3.DAT",12,4,1,11,7,2,9
// It is read with the slot and written with its save; a slot of an adventure without review has
// none.
#pragma once

#include <string>

#include "base/text.h"
#include "world/game_state.h"
#include "world/review_state.h"

namespace services {

// "REVIEW3.DAT" for slot 3.
std::string reviewFileName(int slot);

// The file's content as decoded text; shownName names it in errors. A line that breaks the rules
// raises DataError naming the line and the problem.
world::ReviewState parseReview(const base::Text& content, const std::string& shownName);
// The file's records for a review, as parseReview reads them back.
base::Text reviewRecords(const world::ReviewState& review);

// Reads the review of slot into state (its meetings and boxes; the setting stays): none when the
// slot keeps no file. A broken file raises DataError, and state is left as it was.
void readReviewInto(world::GameState& state, int slot);

// The review file's bytes, or a DataError naming shownName when a name cannot be written.
std::string reviewBytes(const world::ReviewState& review, const std::string& shownName);

}  // namespace services
