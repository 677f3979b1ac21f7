#include "services/log_figures.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace services {

namespace {

// The wording that tells a topic, the more particular first: 連立方程式 before 方程式.
struct TopicWord {
  const char* word;
  const char* topic;
};
// The order serves twice: topicOf takes the first entry whose word occurs in the text, and
// topicRank sorts by position. A text with both 展開 and 計算 is thus 式の展開, and moving an entry can
// change both results.
const TopicWord topicWords[] = {
    {"連立方程式", "連立方程式"},
    {"二次方程式", "二次方程式"},
    {"不等式", "不等式"},
    {"比例式", "比例式"},
    {"方程式", "方程式"},
    {"について解き", "式の変形"},
    {"の式で表し", "式の変形"},
    {"因数分解", "因数分解"},
    {"展開", "式の展開"},
    {"有理化", "平方根"},
    {"平方根", "平方根"},
    {"関数", "関数"},
    {"交点", "関数"},
    {"計算", "計算"},
    {"簡単", "計算"},
};
const char* const otherTopic = "その他";

bool isRight(const LogRow& r) {
  return r.verdict == LogVerdict::right;
}
bool isTyped(const LogRow& r) {
  return isRight(r) || isTypedWrong(r.verdict);
}
bool isWrong(const LogRow& r) {
  return !isRight(r) && r.verdict != LogVerdict::noAnswer;
}

// Rounds in whole numbers, halves upwards, for counts that are not negative: 2 of 3 at scale 100
// is (400 + 3) / 6 = 67, and 25 seconds over 2 answers at scale 1 is (50 + 2) / 4 = 13.
int roundedShare(int part, int whole, int scale) {
  return whole == 0 ? 0 : (part * scale * 2 + whole) / (whole * 2);
}

}  // namespace

// The battles of a log, oldest first: each begins with an answer numbered 1, or one numbered no
// higher than the answer before it when a log lost a line.
std::vector<BattleAnswers> battlesOf(const std::vector<LogRow>& rows) {
  std::vector<BattleAnswers> battles;
  for (const LogRow& r : rows) {
    // The test for empty must come first, since the others read the last answer of the last
    // battle. Attempts 1, 2, 3, 2 on one problem make two battles, split before the second 2; a
    // change of problem also splits, even where the number rises.
    if (battles.empty() || r.attempt <= 1 || r.attempt <= battles.back().answers.back().attempt ||
        r.problemFile != battles.back().answers.back().problemFile ||
        r.problem != battles.back().answers.back().problem) {
      battles.push_back({r.when, r.monster, r.monsterName, r.problemText, {}});
    }
    battles.back().answers.push_back(r);
  }
  return battles;
}

int FirstTimeRate::percent() const {
  return roundedShare(rightFirst, battles, 100);
}

int FirstTimeRate::trend() const {
  const int earlierBattles = battles - laterBattles;
  return roundedShare(laterRightFirst, laterBattles, 100) -
         roundedShare(rightFirst - laterRightFirst, earlierBattles, 100);
}

int Day::secondsPerAnswer() const {
  return roundedShare(typedSeconds, typed, 1);
}

std::string topicOf(const std::string& problemText) {
  for (const TopicWord& w : topicWords)
    if (problemText.find(w.word) != std::string::npos) return w.topic;
  return otherTopic;
}

std::string topicOf(const LogRow& row) {
  return row.monsterName.empty() ? topicOf(row.problemText) : row.monsterName;
}

std::string problemName(const LogRow& row) {
  std::string name = difficultyName(row.difficulty);
  if (!name.empty()) name += " ";
  name += std::to_string(row.monster);
  if (!row.monsterName.empty()) name += " " + row.monsterName;
  return name + " 問題" + std::to_string(row.problem);
}

Progress progressOf(const std::vector<LogRow>& rows, std::size_t lastBattles,
                    std::size_t mistakes) {
  Progress p;
  p.answers = static_cast<int>(rows.size());

  std::map<int, FirstTimeRate> monsters;
  std::map<std::string, FirstTimeRate> topics;
  std::map<std::string, std::vector<bool>> topicFirsts;  // each battle's first answer, in order
  std::map<std::string, std::pair<int, int>> topicRank;  // the lowest monster and difficulty
  const std::vector<BattleAnswers> battles = battlesOf(rows);
  for (const BattleAnswers& b : battles) {
    const bool first = isRight(b.answers.front());
    ++p.battles;
    p.rightFirst += first;
    FirstTimeRate& m = monsters[b.monster];
    if (m.name.empty()) m.name = std::to_string(b.monster) + " " + b.monsterName;
    ++m.battles;
    m.rightFirst += first;
    const std::string topic = topicOf(b.answers.front());
    FirstTimeRate& t = topics[topic];
    t.name = topic;
    ++t.battles;
    t.rightFirst += first;
    topicFirsts[topic].push_back(first);
    const std::pair<int, int> rank{b.monster, b.answers.front().difficulty};
    auto [at, fresh] = topicRank.try_emplace(topic, rank);
    if (!fresh) at->second = std::min(at->second, rank);
  }
  for (auto& [number, rate] : monsters) p.perMonster.push_back(rate);
  for (auto& [name, rate] : topics) {
    const std::vector<bool>& firsts = topicFirsts[name];
    rate.laterBattles = static_cast<int>(firsts.size() / 2);
    for (std::size_t i = firsts.size() - firsts.size() / 2; i < firsts.size(); ++i)
      rate.laterRightFirst += firsts[i];
    p.perTopic.push_back(rate);
  }
  std::stable_sort(p.perTopic.begin(), p.perTopic.end(), [&](const auto& a, const auto& b) {
    return topicRank[a.name] < topicRank[b.name];
  });

  for (auto b = battles.rbegin(); b != battles.rend() && p.lastBattles.size() < lastBattles; ++b)
    p.lastBattles.push_back(*b);

  using MistakeKey = std::tuple<std::string, int, std::string>;
  std::map<MistakeKey, Mistake> typedWrong;
  std::vector<MistakeKey> mistakeOrder;
  using ProblemKey = std::pair<std::string, int>;
  std::map<ProblemKey, WrongProblem> problems;
  std::vector<ProblemKey> problemOrder;
  std::map<std::string, Day> days;
  for (const LogRow& r : rows) {
    Day& d = days[r.when.substr(0, 10)];
    d.date = r.when.substr(0, 10);
    ++d.answers;
    d.right += isRight(r);
    if (isTyped(r)) {
      ++d.typed;
      d.typedSeconds += r.seconds;
      ++p.typed;
      p.typedSeconds += r.seconds;
    }

    const ProblemKey pk{r.problemFile, r.problem};
    auto [problem, newProblem] = problems.try_emplace(pk);
    if (newProblem) {
      problemOrder.push_back(pk);
      problem->second = {r.problemFile, r.problem, problemName(r), r.problemText, 0, 0};
    }
    ++problem->second.answers;
    problem->second.wrong += isWrong(r);

    if (!isTypedWrong(r.verdict)) continue;
    const MistakeKey mk{r.problemFile, r.problem, r.typed};
    auto [mistake, newMistake] = typedWrong.try_emplace(mk);
    if (newMistake) {
      mistakeOrder.push_back(mk);
      mistake->second = {r.problemFile, r.problem, problemName(r), r.problemText,
                         r.typed,       r.remark,  r.verdict,      0};
    }
    ++mistake->second.times;
  }

  // Most often first; between equals, the one met first.
  for (const auto& k : mistakeOrder) p.mistakes.push_back(typedWrong[k]);
  std::stable_sort(p.mistakes.begin(), p.mistakes.end(),
                   [](const Mistake& a, const Mistake& b) { return a.times > b.times; });
  if (p.mistakes.size() > mistakes) p.mistakes.resize(mistakes);
  for (const auto& k : problemOrder)
    if (problems[k].wrong > 0) p.wrongProblems.push_back(problems[k]);
  std::stable_sort(p.wrongProblems.begin(), p.wrongProblems.end(),
                   [](const WrongProblem& a, const WrongProblem& b) { return a.wrong > b.wrong; });
  for (auto& [date, day] : days) p.days.push_back(day);
  return p;
}

}  // namespace services
