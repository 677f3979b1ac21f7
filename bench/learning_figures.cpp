// The figures bench/learning.sh prints for a group of simulated pupils: the answers each needed
// until every topic of the level was mastered, and the share of wrong answers in the last quarter
// of its play. Each pupil is a folder of the learning logs of its adventures, ADVENTURE1.CSV,
// ADVENTURE2.CSV, ... played in that order; the topics are those of the monsters that walk the
// world.
//   learning_figures APP_DIR LEVEL PUPIL_DIR...
// A pupil who did not master every topic in its adventures counts in the wrong answers only.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "maps/monster_places.h"
#include "services/learning_log.h"
#include "services/mastery.h"

namespace {

namespace fs = std::filesystem;

// The answers up to the one after which the last topic reached mastery (each topic once at least:
// the rule may take it back later), or 0 when that never came. Each topic is followed on its own
// rows, where alone its mastery can change, at the first answer of each battle.
long answersToMastery(const std::vector<services::Topic>& topics,
                      const std::vector<services::LogRow>& rows) {
  long last = 0;
  for (const services::Topic& topic : topics) {
    std::vector<services::LogRow> own;
    long reachedAt = 0;
    for (std::size_t i = 0; i < rows.size() && reachedAt == 0; ++i) {
      if (rows[i].problemFile != topic.problemFile) continue;
      own.push_back(rows[i]);
      if (rows[i].attempt != 1) continue;
      if (services::masteryOf({topic}, own).front().state == services::MasteryState::mastered)
        reachedAt = static_cast<long>(i + 1);
    }
    if (reachedAt == 0) return 0;
    last = std::max(last, reachedAt);
  }
  return last;
}

double wrongShareOfLastQuarter(const std::vector<services::LogRow>& rows) {
  const std::size_t from = rows.size() - rows.size() / 4;
  if (from >= rows.size()) return 0;
  long wrong = 0;
  for (std::size_t i = from; i < rows.size(); ++i)
    wrong += rows[i].verdict != services::LogVerdict::right;
  return static_cast<double>(wrong) / static_cast<double>(rows.size() - from);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: learning_figures APP_DIR LEVEL PUPIL_DIR...\n";
    return 2;
  }
  const fs::path appDir = argv[1];
  const std::string level = argv[2];
  std::set<int> walking;
  for (const auto& [monster, places] : maps::monsterPlaces(appDir))
    for (const auto& p : places)
      if (p.walking) walking.insert(monster);
  std::vector<services::Topic> topics;
  for (const auto& t : services::levelTopics(appDir / ("MON1" + level) / ""))
    if (walking.count(t.monster)) topics.push_back(t);

  std::vector<long> reached;
  double wrongShares = 0;
  int pupils = 0;
  double masteredAtEnd = 0;
  for (int i = 3; i < argc; ++i) {
    std::vector<services::LogRow> rows;
    for (int adventure = 1;; ++adventure) {
      const fs::path log = fs::path(argv[i]) / ("ADVENTURE" + std::to_string(adventure) + ".CSV");
      if (!fs::exists(log)) break;
      auto read = services::readLog(log);
      rows.insert(rows.end(), read.rows.begin(), read.rows.end());
    }
    ++pupils;
    for (const auto& m : services::masteryOf(topics, rows))
      masteredAtEnd += m.state == services::MasteryState::mastered;
    wrongShares += wrongShareOfLastQuarter(rows);
    if (const long n = answersToMastery(topics, rows); n > 0) reached.push_back(n);
  }
  std::sort(reached.begin(), reached.end());
  double mean = 0;
  for (long n : reached) mean += static_cast<double>(n);
  if (!reached.empty()) mean /= static_cast<double>(reached.size());
  // The median of every pupil, one who never mastered every topic counting as more than any:
  // 0 when that is more than half of them.
  const std::size_t middle = static_cast<std::size_t>(pupils) / 2;
  const long median = middle < reached.size() ? reached[middle] : 0;
  // One line for the script: topics, pupils, pupils who mastered every topic, the median of all
  // and the mean of those who did of the answers until then, the mean share of wrong answers in the
  // last quarter, and the mean number of topics mastered at the end.
  std::printf("%zu %d %zu %ld %.1f %.4f %.1f\n", topics.size(), pupils, reached.size(), median,
              mean, pupils == 0 ? 0.0 : wrongShares / pupils,
              pupils == 0 ? 0.0 : masteredAtEnd / pupils);
  return 0;
}
