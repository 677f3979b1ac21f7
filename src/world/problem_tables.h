// The problem tables: the monster files of the map's four monster slots, as the battle reads them.
#pragma once

#include <array>
#include <cstdint>

#include "base/text.h"

namespace world {

// Index 0 of every dimension exists and is never used: slots 1..4, problems 1..10, answers 1..10.
template <typename T>
using PerProblem = std::array<std::array<T, 11>, 5>;  // [s][p]
template <typename T>
using PerAnswer = std::array<std::array<std::array<T, 11>, 11>, 5>;  // [s][p][e]

struct ProblemTables {
  // [s][p][1] the formula form (answer code and a carriage return), [s][p][2] the text form.
  PerProblem<std::array<base::Text, 3>> problemHead{};
  PerProblem<std::array<base::Text, 3>> problemBody{};
  PerProblem<std::int16_t> timeLimit{};
  PerProblem<std::int16_t> wrongDamage{};
  PerProblem<std::int16_t> expReward{};
  PerProblem<std::int16_t> goldReward{};
  PerAnswer<base::Text> answerCode{};
  // -1 marks a right answer; anything else is the damage the answer costs.
  PerAnswer<std::int16_t> answerDamage{};
  PerAnswer<base::Text> answerRemark{};
  // How many entries the judge compares.
  PerProblem<std::int16_t> answerCount{};
  // [s]: what the file's heading calls its monster ("# monster 1: 正負の数のたし算とひき算").
  std::array<base::Text, 5> monsterName{};
};

}  // namespace world
