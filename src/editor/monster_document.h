// A monster file as the problem editor holds it while the teacher writes: the topic comment and
// ten problems, each with its two parts, its four numbers, its answers and its model line. It is
// read through the battle's own reader (by way of the checker) and written back in the form that
// reader reads: CP932, CR LF, the first comma of a code written q.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/text.h"

namespace editor {

struct AnswerRow {
  base::Text code;  // as typed on the keypad, a comma as a comma
  int damage = 3;   // -1 for a right answer
  base::Text remark;
  bool operator==(const AnswerRow&) const = default;
};

// One part of a problem as the battle window shows it: a formula (answer code, without the end
// code) and a line of text; either may be empty.
struct Part {
  base::Text formula;
  base::Text text;
  bool operator==(const Part&) const = default;
};

struct ProblemDraft {
  Part head, body;
  int timeLimit = 60, wrongDamage = 3, expReward = 3, goldReward = 5;
  std::vector<AnswerRow> answers;
  base::Text model;  // what follows "#model " on the line before the problem; empty for none
  bool operator==(const ProblemDraft&) const = default;
};

// A monster asks ten problems in turn; a file holds at most ten answers to each.
constexpr std::size_t problemsPerMonster = 10;
constexpr std::size_t mostAnswers = 10;

struct MonsterDocument {
  base::Text heading;  // the topic comment, "# monster 31: 二次方程式"
  std::array<ProblemDraft, problemsPerMonster> problems;
  bool operator==(const MonsterDocument&) const = default;
};

// A new file: the topic comment and ten empty problems.
MonsterDocument templateDocument();

// Reads a monster file with the game's reader. A file the game cannot read raises DataError,
// naming its file and line; nothing of it is returned.
MonsterDocument readDocument(const std::filesystem::path& path);

// Where documentText writes each problem: the line of its model, its start, its numbers and each
// answer, 1-based, so that a finding on a line is shown beside the field that wrote it.
struct WrittenLines {
  std::array<int, problemsPerMonster> model{}, start{}, numbers{};
  std::array<std::vector<int>, problemsPerMonster> answers;
};

// The file's text, each line ended with CR LF.
base::Text documentText(const MonsterDocument& document, WrittenLines* lines = nullptr);

// Writes the file as CP932 beside its old version and puts it in place, so that the old file
// stays whole when anything fails. Answers the problem in words, empty when it was saved.
std::string saveDocument(const MonsterDocument& document, const std::filesystem::path& path);

}  // namespace editor
