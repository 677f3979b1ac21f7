// Mastery of the topics of a level: each monster file is one topic, named by the first comment
// line of the file ("# monster 5: 一次方程式"). A topic is mastered when, of the last five battles
// against its monsters, at least four were won with the first answer.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "services/learning_log.h"

namespace services {

// The battles a mastery looks back on, and the first answers of them that must be right.
constexpr int masteryBattles = 5;
constexpr int masteryRight = 4;

enum class MasteryState { notMet, practising, mastered };

// まだ, れんしゅう中 or マスター.
base::Text masteryWord(MasteryState state);

// One monster file of a level.
struct Topic {
  int monster = 0;
  std::string problemFile;  // "MON11/MON5.DAT", as the log names it
  base::Text name;          // 一次方程式
};

// The topic a monster file's comment line names ("# monster 5: 一次方程式" gives 一次方程式), or
// nothing for a line that names none.
base::Text headingTopic(const base::Text& line);

// The topics of the monster files MON1.DAT .. MON34.DAT of monDir (".../MON11/"), in the order of
// their numbers. A file that is missing or cannot be read is left out.
std::vector<Topic> levelTopics(const std::filesystem::path& monDir);

struct TopicMastery {
  Topic topic;
  MasteryState state = MasteryState::notMet;
  int battles = 0;      // battles fought against it in all
  int recentRight = 0;  // right first answers of the last masteryBattles battles
};

// The state of each topic from the answers of a log, in the order of topics.
std::vector<TopicMastery> masteryOf(const std::vector<Topic>& topics,
                                    const std::vector<LogRow>& rows);

// Where to practise a topic: by monster number, the name of the place its monsters walk.
using PracticePlaces = std::map<int, base::Text>;

// The lines the 成績 window shows: the topic and its state, and for a topic not mastered whose
// monsters walk somewhere, 「〇〇を練習するなら、△△へ行こう」 on a line of its own.
std::vector<base::Text> masteryLines(const std::vector<TopicMastery>& mastery,
                                     const PracticePlaces& places);

}  // namespace services
