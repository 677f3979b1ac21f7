// One monster file as the checker sees it: read by the game's own reader, each problem with its
// lines, its answers and what was found in it.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text.h"
#include "checker/finding.h"
#include "checker/model.h"
#include "checker/task.h"

namespace checker {

struct ListedAnswer {
  base::Text code;  // as the judge compares it (the file's q already a comma)
  int damage = 0;   // -1 for a right answer
  base::Text remark;
  int line = 0;
  bool right() const { return damage == -1; }
};

struct Problem {
  int number = 0;
  int line = 0;                          // the start line
  std::array<base::Text, 3> head, body;  // [1] formula form (ends in the end code), [2] text form
  int timeLimit = 0, wrongDamage = 0, expReward = 0, goldReward = 0;
  std::vector<ListedAnswer> answers;
  TaskReading task;
  // The model line before the problem's start line (0 when there is none), and what it reads as.
  int modelLine = 0;
  base::Text modelText;  // as written after the marker
  ModelReading model;
  Findings findings;
};

struct FileReport {
  std::string file;  // as the teacher named it
  std::vector<Problem> problems;
  Findings fileFindings;  // the reader's error, a missing file

  // Every finding of the file, in line order.
  Findings all() const;
};

// Reads and checks one monster file. Never throws for bad data: the reader's error is a finding.
FileReport checkFile(const std::filesystem::path& path);

// The monster files a teacher names: a folder gives its MON<n>.DAT files in the order of n, a file
// gives itself. Empty when the path is neither.
std::vector<std::filesystem::path> monsterFiles(const std::filesystem::path& path);

// Reads a monster file into its problems, each with the model line written before it, without
// checking them (but for a second model line of one problem); the reader's error is raised.
std::vector<Problem> readProblems(const std::filesystem::path& path);

}  // namespace checker
