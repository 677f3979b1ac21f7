// The learning log's row for an answer just judged, built from the fight as it stands.
#pragma once

#include <string>

#include "base/text.h"
#include "battle/judge.h"
#include "services/learning_log.h"

namespace battle {

// What the log needs to know of one answer besides the fight itself.
struct AnswerTaken {
  Attempt attempt = Attempt::answered;
  base::Text typed;
  int number = 1;   // 1 for the first answer of the battle
  int seconds = 0;  // from the prompt to the verdict
  int hpBefore = 0;
};

// The row for verdict on the answer, problem problemSet of slot monsterSlot, the hero's hit points
// after it as the verdict leaves them.
services::LogRow answerRow(const world::Game& game, const AnswerTaken& answer,
                           const Verdict& verdict);

// The monster file of monster m as the log names it: "MON12/MON5.DAT".
std::string problemFileName(const world::Game& game, int monster);

// Seconds from one reading of the clock's time of day to a later one, across midnight too.
int secondsBetween(double from, double to);

}  // namespace battle
