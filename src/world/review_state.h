// What the review of missed problems keeps for an adventure: for each monster file the number of
// times its monsters were met, and for each problem of it that waits to come back its box and the
// meeting at which it was last asked. The rules that fill it are the battle's.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace world {

struct ReviewBox {
  int box = 1;             // 1 .. lastReviewBox
  int askedAtMeeting = 0;  // the meeting of its file at which it was last asked
};

struct ReviewState {
  // Whether this adventure plays with review: off unless it was begun with it.
  bool on = false;
  // By file ("MON11/MON3.DAT"): how many times a monster of it was met.
  std::map<std::string, int> meetings;
  // By file and problem number (1..10).
  std::map<std::pair<std::string, int>, ReviewBox> boxes;
};

// The highest box; a right answer there lets the problem go back to the rotation alone.
constexpr int lastReviewBox = 4;

}  // namespace world
