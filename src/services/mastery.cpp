#include "services/mastery.h"

#include "base/data_error.h"
#include "base/files.h"
#include "base/records.h"
#include "services/log_figures.h"

namespace services {

namespace {

// The folder and name a log gives a monster file: "MON11/MON5.DAT".
std::string logFileName(const std::filesystem::path& monDir, int monster) {
  std::filesystem::path dir = monDir;
  if (!dir.has_filename()) dir = dir.parent_path();
  return dir.filename().string() + "/MON" + std::to_string(monster) + ".DAT";
}

// The heading of a monster file: its first comment line that names a topic before problem 1.
base::Text topicOfFile(const std::filesystem::path& monDir, int monster) {
  base::RecordReader in =
      base::RecordReader::open(monDir, "MON" + std::to_string(monster) + ".DAT");
  while (!in.atEnd()) {
    const base::Text line = in.readLine();
    if (!line.empty() && (line[0] == U'm' || line[0] == U'M')) break;
    if (base::Text name = headingTopic(line); !name.empty()) return name;
  }
  return {};
}

}  // namespace

base::Text masteryWord(MasteryState state) {
  switch (state) {
    case MasteryState::notMet:
      return U"まだ";
    case MasteryState::practising:
      return U"れんしゅう中";
    case MasteryState::mastered:
      return U"マスター";
  }
  return {};
}

base::Text headingTopic(const base::Text& line) {
  if (line.empty() || line[0] != U'#') return base::Text();
  auto colon = line.find(U':');
  if (colon == base::Text::npos) return base::Text();
  auto from = line.find_first_not_of(U' ', colon + 1);
  return from == base::Text::npos ? base::Text() : line.substr(from);
}

std::vector<Topic> levelTopics(const std::filesystem::path& monDir) {
  std::vector<Topic> topics;
  for (int m = 1; m <= 34; ++m) {
    try {
      base::Text name = topicOfFile(monDir, m);
      if (name.empty()) name = U"モンスター" + base::numText(m);
      topics.push_back({m, logFileName(monDir, m), name});
    } catch (const base::DataError&) {
    }
  }
  return topics;
}

std::vector<TopicMastery> masteryOf(const std::vector<Topic>& topics,
                                    const std::vector<LogRow>& rows) {
  std::map<std::string, std::vector<bool>> firstAnswers;
  for (const BattleAnswers& b : battlesOf(rows)) {
    const LogRow& first = b.answers.front();
    firstAnswers[first.problemFile].push_back(first.verdict == LogVerdict::right);
  }
  std::vector<TopicMastery> mastery;
  for (const Topic& t : topics) {
    TopicMastery m{t};
    const auto& answers = firstAnswers[t.problemFile];
    m.battles = static_cast<int>(answers.size());
    const std::size_t from = answers.size() > masteryBattles ? answers.size() - masteryBattles : 0;
    for (std::size_t i = from; i < answers.size(); ++i) m.recentRight += answers[i];
    if (m.battles == 0) {
      m.state = MasteryState::notMet;
    } else if (m.battles >= masteryBattles && m.recentRight >= masteryRight) {
      m.state = MasteryState::mastered;
    } else {
      m.state = MasteryState::practising;
    }
    mastery.push_back(m);
  }
  return mastery;
}

std::vector<base::Text> masteryLines(const std::vector<TopicMastery>& mastery,
                                     const PracticePlaces& places) {
  std::vector<base::Text> lines;
  for (const TopicMastery& m : mastery) {
    base::Text line = m.topic.name + U"　" + masteryWord(m.state);
    if (m.state == MasteryState::practising)
      line += U"（さいごの" + base::numText(std::min(m.battles, masteryBattles)) + U"回で" +
              base::numText(m.recentRight) + U"回正解）";
    lines.push_back(line);
    if (m.state == MasteryState::mastered) continue;
    const auto place = places.find(m.topic.monster);
    if (place != places.end())
      lines.push_back(U"　→ " + m.topic.name + U"を練習するなら、" + place->second + U"へ行こう");
  }
  if (lines.empty()) lines.push_back(U"（まだありません）");
  return lines;
}

}  // namespace services
