#include "battle/answer_log.h"

#include <cmath>

#include "answers/readable_text.h"
#include "world/game.h"

namespace battle {

namespace {

using base::Text;
using services::LogVerdict;

// The problem as the battle shows it: each part's formula (as a line of text), or its text when it
// has none.
std::string problemText(const std::array<Text, 3>& head, const std::array<Text, 3>& body) {
  auto shown = [](const std::array<Text, 3>& part) {
    return part[1].empty() ? part[2] : answers::readableAnswer(part[1]);
  };
  Text first = shown(head), second = shown(body);
  if (first.empty() || second.empty()) return base::toUtf8(first + second);
  return base::toUtf8(first + U" " + second);
}

LogVerdict verdictOf(const world::ProblemTables& t, int s, int p, const AnswerTaken& answer,
                     const Verdict& verdict) {
  switch (answer.attempt) {
    case Attempt::noAnswer:
      return LogVerdict::noAnswer;
    case Attempt::timeUp:
      return LogVerdict::timeUp;
    case Attempt::failedFlight:
      return LogVerdict::failedFlight;
    case Attempt::answered:
      break;
  }
  // This must come before the table lookup below, which uses the entry as an index; entry 0 stands
  // for no listed answer.
  if (verdict.match == Match::none || verdict.entry == 0) return LogVerdict::unknown;
  if (verdict.match == Match::valueOnly) return LogVerdict::unfinished;
  // A table damage of -1 marks the right answer; every other value belongs to a listed wrong one.
  return t.answerDamage[s][p][verdict.entry] == -1 ? LogVerdict::right : LogVerdict::listedWrong;
}

}  // namespace

services::LogRow answerRow(const world::Game& game, const AnswerTaken& answer,
                           const Verdict& verdict) {
  const int s = game.monsterSlot, p = game.problemSet;
  const auto& t = game.problems;
  services::LogRow row;
  row.when = base::dateTimeText(game.clock.localTime());
  row.difficulty = game.difficulty;
  row.map = game.mapNo;
  row.monster = game.map.mapMonsters[s];
  row.monsterName = base::toUtf8(t.monsterName[s]);
  row.problemFile = problemFileName(game, row.monster);
  row.problem = p;
  row.problemText = problemText(t.problemHead[s][p], t.problemBody[s][p]);
  if (answer.attempt == Attempt::answered) row.typed = base::toUtf8(answer.typed);
  row.verdict = verdictOf(t, s, p, answer, verdict);
  row.entry = verdict.entry;
  // The monster's word: the listed remark, or what it says to an unfinished answer.
  if (row.verdict == LogVerdict::unfinished) {
    row.remark = base::toUtf8(verdict.remark);
  } else if (verdict.entry > 0) {
    row.remark = base::toUtf8(t.answerRemark[s][p][verdict.entry]);
  }
  row.attempt = answer.number;
  row.seconds = answer.seconds;
  row.hpBefore = answer.hpBefore;
  row.hpAfter = hitPointsAfter(answer.hpBefore, verdict.damage);
  row.hero = base::toUtf8(game.heroName);
  // The blank that evens the name's length is no part of the name.
  if (!row.hero.empty() && row.hero.back() == ' ') row.hero.pop_back();
  row.pupilId = game.pupilId;
  row.adventureId = game.adventureId;
  return row;
}

std::string problemFileName(const world::Game& game, int monster) {
  std::string folder = game.monDir;
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  folder = folder.substr(folder.find_last_of('/') + 1);
  return folder + "/MON" + std::to_string(monster) + ".DAT";
}

int secondsBetween(double from, double to) {
  double d = to - from;
  // A smaller second reading means midnight has passed: from 86390 to 5 is -86385, and adding a
  // day gives 15.
  if (d < 0) d += 86400.0;
  return static_cast<int>(std::lround(d));
}

}  // namespace battle
