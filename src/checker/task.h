// What a problem asks, read from its wording: the few school phrasings the checker can prove, and
// everything else (a word problem, a question about a graph) left unread.
#pragma once

#include <string>

#include "answers/answers.h"
#include "base/text.h"

namespace checker {

enum class Task {
  unread,  // the checker cannot tell what is asked
  solve,  // 方程式・連立方程式・比例式・不等式を解きなさい: the complete solution set
  solveFor,  // yについて解きなさい: the equation rewritten as letter = ...
  calculate,  // 計算しなさい, 値を求めなさい with nothing but numbers: a value equal to the problem
  expand,     // 展開しなさい: equal and with no bracket left
  factorise,  // 因数分解しなさい: equal and factored over the integers as far as it goes
  simplify,  // 簡単にしなさい, 有理化しなさい, ルートを使わずに表しなさい: equal and finished
  intoRoot,  // √aの形にしなさい: equal and one root of a whole number
  valueAt,  // a=2、b=-3のとき、次の式の値を求めなさい: the value of the formula at those letters
  otherSolution,  // xの方程式の解の1つが3のとき、aの値ともう1つの解を求め: a and the other x
  model,  // a word problem whose model line says what its answer is
};

// Whether the task asks for the solutions of the problem's equation.
bool solving(Task task);

// "equation", "expand", ... for the English side of a finding.
const char* taskEn(Task task);
const char* taskJa(Task task);

struct TaskReading {
  Task task = Task::unread;
  char32_t letter = 0;  // the letter to solve for, with solveFor; the coefficient, otherSolution
  // The letters' values, with valueAt ("1/2" read as k2k1k); the solution given, otherSolution.
  answers::Assignment values;
};

// The wordings readTask understands, for a teacher whose task it could not read: a list in
// Japanese and one in English, each on one line.
struct Wordings {
  std::string ja, en;
};
const Wordings& understoodWordings();

// Reads the task from the text forms of the two parts of a problem (either may hold it).
TaskReading readTask(const base::Text& headText, const base::Text& bodyText);

}  // namespace checker
