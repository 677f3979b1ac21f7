// The simulated pupil the bot plays as with --pupil-model: whether its first answer to the
// problem posed is right, from what it has learned of the topic and of the problem itself.
//
// Time is counted in battles. Per topic (a monster file) a probability p of solving a problem of
// it: it begins at the floor, rises each time the pupil sees the right answer after a wrong one,
// and falls back towards the floor with time unseen. Per problem a memory of the right answer
// shown after a mistake, which fades, and lasts twice as long after each right recall. The
// numbers and the reasons for them are in docs/review.md.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "bot/options.h"

namespace world {
class Game;
}

namespace bot {

struct PupilNumbers {
  double floor = 0.35;         // p of a topic never taught
  double gain = 0.25;          // after a wrong answer: p += gain * (1 - p)
  double topicHalfLife = 300;  // battles unseen that halve what was learned above the floor
  double problemHalfLife = 4;  // battles that halve the memory of a problem's answer, at first
};

class PupilModel {
 public:
  // Off, the pupil answers wrong at the options' wrong rate, as the bot always has.
  explicit PupilModel(const Options& options, PupilNumbers numbers = {});
  // Keeps the pupil in its state file, as keep() does.
  ~PupilModel();

  // Whether the first answer to the problem now posed in game's battle is wrong; draw is a number
  // from 0 to 1 of the bot's dice. A wrong answer is followed by the right one, which the pupil
  // then sees and learns from.
  bool answersWrong(const world::Game& game, double draw);

  // The chance of a right first answer to problem `problem` of file now.
  double rightChance(const std::string& file, int problem) const;

  // Keeps the pupil in the state file named by the options, if any.
  void keep() const;

 private:
  struct TopicKnown {
    double p = 0;
    long seenAt = 0;
  };
  struct ProblemKnown {
    double halfLife = 0;
    long seenAt = 0;
  };
  double topicNow(const std::string& file) const;
  void read(const std::string& path);

  bool on_;
  double wrongRate_;
  std::string statePath_;
  PupilNumbers n_;
  long battles_ = 0;
  std::map<std::string, TopicKnown> topics_;
  std::map<std::pair<std::string, int>, ProblemKnown> problems_;
};

}  // namespace bot
