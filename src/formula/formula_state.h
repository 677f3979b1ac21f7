// The formula routine's working state, kept from one key to the next and shared by the three boxes.
#pragma once

#include <array>

#include "base/text.h"

namespace formula {

// One formula holds at most six fractions (rows 0..5) and five roots (rows 1..5).
constexpr int fractionRows = 6;
constexpr int lastRootRow = 5;

struct FormulaState {
  int inputColumn = 0;
  int fractionStage = 0;  // 0 none open, 1 typing the denominator, 2 typing the numerator
  int rootStage = 0;      // 0 none open, 1 a root is open
  int fractionIndex = 0;  // row of the current or next fraction; counts the closed ones
  int rootIndex = 0;      // row of the current root
  int partShift = 0;      // -9 numerator, 0 base line, +10 denominator
  int lineTop = 0;        // 0 first line, 36 second line
  int savedColumn = 0;    // the first line's column while the second is typed
  base::Text answerText;
  bool cursorOverride = false;  // the cursor follows a centred numerator being deleted

  // The fraction tables.
  std::array<int, fractionRows> fracStart{};
  std::array<int, fractionRows> lowerEnd{};
  std::array<int, fractionRows> upperEnd{};
  std::array<int, fractionRows> fracEnd{};
  std::array<int, fractionRows> centredX{};
  std::array<int, fractionRows> overrideSteps{};
  std::array<int, fractionRows> lowerCodeStart{};  // 1-based position in answerText
  std::array<int, fractionRows> lowerCodeLen{};
  std::array<int, fractionRows> upperCodeLen{};
  std::array<base::Text, fractionRows> lowerCode{};
  std::array<base::Text, fractionRows> upperCode{};

  // The root table; row 0 is never used.
  std::array<int, lastRootRow + 1> rootStart{};

  // The replay's own column and root, and what it was given since its last end code.
  int replayColumn = 0;
  int replayRootStage = 0;
  int replayRootStart = 0;
  base::Text replayed;
};

}  // namespace formula
