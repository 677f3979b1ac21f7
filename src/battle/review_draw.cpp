#include "battle/review_draw.h"

#include "battle/answer_log.h"
#include "battle/monster_file.h"
#include "world/game.h"

namespace battle {

int reviewInterval(int box) {
  return 1 << (box - 1);
}

int dueProblem(const world::ReviewState& review, const std::string& file) {
  const auto met = review.meetings.find(file);
  const int now = met == review.meetings.end() ? 0 : met->second;
  int best = 0;
  const world::ReviewBox* bestBox = nullptr;
  for (auto b = review.boxes.lower_bound({file, 0});
       b != review.boxes.end() && b->first.first == file; ++b) {
    const world::ReviewBox& box = b->second;
    if (now - box.askedAtMeeting < reviewInterval(box.box)) continue;
    if (bestBox == nullptr || box.box < bestBox->box ||
        (box.box == bestBox->box && box.askedAtMeeting < bestBox->askedAtMeeting)) {
      best = b->first.second;
      bestBox = &box;
    }
  }
  return best;
}

int drawProblem(world::Game& game, int monster) {
  if (!game.review.on) return nextProblemSet(game, monster);
  const std::string file = problemFileName(game, monster);
  ++game.review.meetings[file];
  // A problem that comes back leaves the rotation where it stood.
  if (const int due = dueProblem(game.review, file); due != 0) return due;
  return nextProblemSet(game, monster);
}

void noteFirstAnswer(world::Game& game, const std::string& file, int problem, bool right) {
  if (!game.review.on) return;
  const int now = game.review.meetings[file];
  const auto key = std::make_pair(file, problem);
  const auto kept = game.review.boxes.find(key);
  if (!right) {
    game.review.boxes[key] = {1, now};
  } else if (kept != game.review.boxes.end()) {
    if (kept->second.box == world::lastReviewBox) {
      game.review.boxes.erase(kept);
    } else {
      kept->second = {kept->second.box + 1, now};
    }
  }
}

}  // namespace battle
