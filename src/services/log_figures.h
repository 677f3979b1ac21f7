// The figures a learning log gives: how often each monster and each topic was beaten at the first
// answer, the last battles, the mistakes that came back, and the progress day by day. The 成績
// window and the teacher's report both show these.
#pragma once

#include <string>
#include <vector>

#include "services/learning_log.h"

namespace services {

// Battles won with the first answer, out of the battles fought.
struct FirstTimeRate {
  std::string name;
  int battles = 0;
  int rightFirst = 0;
  // The battles of the later half and those of them won with the first answer: the trend is the
  // later half's share against the earlier half's.
  int laterBattles = 0;
  int laterRightFirst = 0;
  // In percent, rounded; 0 when there was no battle.
  int percent() const;
  // Whether there are battles enough for a trend (four), and the later half's percent less the
  // earlier half's.
  bool hasTrend() const { return battles >= 4; }
  int trend() const;
};

// One battle: the problem and the answers given, in order.
struct BattleAnswers {
  std::string when;
  int monster = 0;
  std::string monsterName;
  std::string problemText;
  std::vector<LogRow> answers;
};

// A wrong answer typed to one problem, and how often.
struct Mistake {
  std::string problemFile;
  int problem = 0;
  std::string problemName;  // as problemName gives it
  std::string problemText;
  std::string typed;
  std::string remark;  // what the monster said to it, when the answer is listed
  LogVerdict verdict = LogVerdict::unknown;
  int times = 0;
};

// A problem and how often it was answered wrong (typed wrong answers, time-ups and failed flights).
struct WrongProblem {
  std::string problemFile;
  int problem = 0;
  std::string problemName;  // as problemName gives it
  std::string problemText;
  int answers = 0;
  int wrong = 0;
};

// One day of play.
struct Day {
  std::string date;  // "2026-04-01"
  int answers = 0;
  int right = 0;
  // The typed answers of the day and the seconds they took.
  int typed = 0;
  int typedSeconds = 0;
  // Seconds per typed answer, rounded; 0 without one.
  int secondsPerAnswer() const;
};

struct Progress {
  int answers = 0;
  int battles = 0;
  int rightFirst = 0;
  int typed = 0;
  int typedSeconds = 0;
  std::vector<FirstTimeRate> perMonster;  // by monster number: "1 正負の数のたし算とひき算"
  std::vector<FirstTimeRate> perTopic;      // by topic, in the order of their monsters' numbers
  std::vector<BattleAnswers> lastBattles;   // newest first
  std::vector<Mistake> mistakes;            // most often first
  std::vector<WrongProblem> wrongProblems;  // most often wrong first
  std::vector<Day> days;                    // in date order
  int percent() const { return FirstTimeRate{"", battles, rightFirst}.percent(); }
  int secondsPerAnswer() const { return Day{"", 0, 0, typed, typedSeconds}.secondsPerAnswer(); }
};

// The topic of a problem, from its wording: 連立方程式, 二次方程式, 不等式, 因数分解, 展開, ...
// and その他 for wording that names none.
std::string topicOf(const std::string& problemText);
// The topic of a row: its monster file's topic (the file's first comment line, which the log
// keeps as the monster's name), or for a row without one the topic of its wording.
std::string topicOf(const LogRow& row);

// The problem of a row as a teacher knows it, by its difficulty, its monster and the monster's
// topic: "初級 1 正負の数のたし算とひき算 の問題4".
std::string problemName(const LogRow& row);

// The battles of a log, oldest first: each begins with an answer numbered 1, or one numbered no
// higher than the answer before it, or one to another problem, when a log lost a line.
std::vector<BattleAnswers> battlesOf(const std::vector<LogRow>& rows);

// The figures of a log. A battle begins at an answer numbered 1. lastBattles and mistakes bound
// the two lists; the other lists are whole.
Progress progressOf(const std::vector<LogRow>& rows, std::size_t lastBattles = 5,
                    std::size_t mistakes = 5);

}  // namespace services
