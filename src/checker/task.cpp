#include "checker/task.h"

#include <array>
#include <string_view>

namespace checker {

namespace {

bool has(const base::Text& text, std::u32string_view phrase) {
  return text.find(phrase) != base::Text::npos;
}

// A story around the numbers ("人数をx人として") is not read: only the plain instructions of a
// drill are, and a story is proved against the model line the teacher writes before it.
bool plainInstruction(const base::Text& text) {
  // Despite the name, a phrase counts wherever it stands in the text. It only opens the way:
  // readTask must still find a phrase that names the task.
  static constexpr std::u32string_view openings[] = {U"次の",
                                                     U"くふうして",
                                                     U"分母を有理化",
                                                     U"最初の問題だ。",
                                                     U"最後の問題だ。",
                                                     U"問題だ。次の",
                                                     U"について解きなさい",
                                                     U"2直線の交点の座標を求め",
                                                     U"の形の連立方程式だ。",
                                                     U"導師「"};
  for (auto opening : openings)
    if (has(text, opening)) return true;
  return false;
}

// "x=-3", "b=-2分の1" (the denominator first, as a text writes a fraction) or "b=-1/2" (as a
// teacher may), as a head writes a letter's value, into the letter and the value's answer code.
bool readValue(std::u32string_view piece, answers::Assignment& values) {
  if (piece.size() < 3 || piece[1] != U'=' ||
      std::u32string_view(U"xyabc").find(piece[0]) == std::u32string_view::npos)
    return false;
  std::u32string_view v = piece.substr(2);
  const bool minus = v.front() == U'-';
  if (minus) v.remove_prefix(1);
  constexpr std::u32string_view over = U"分の";
  const auto slash = v.find(U'/'), denominatorFirst = v.find(over);
  const auto digits = [](std::u32string_view d, bool point) {
    if (d.empty() || d.front() == U'.' || d.back() == U'.') return false;
    for (char32_t c : d)
      if (!((c >= U'0' && c <= U'9') || (point && c == U'.'))) return false;
    return d.find(U'.') == d.rfind(U'.');
  };
  std::u32string_view numerator, denominator;
  if (slash != std::u32string_view::npos && denominatorFirst == std::u32string_view::npos) {
    numerator = v.substr(0, slash);
    denominator = v.substr(slash + 1);
  } else if (denominatorFirst != std::u32string_view::npos && slash == std::u32string_view::npos) {
    denominator = v.substr(0, denominatorFirst);
    numerator = v.substr(denominatorFirst + over.size());
  }
  base::Text code;
  if (slash == std::u32string_view::npos && denominatorFirst == std::u32string_view::npos) {
    if (!digits(v, true)) return false;
    code = base::Text(v);
  } else {
    if (!digits(numerator, false) || !digits(denominator, false)) return false;
    code = U"k" + base::Text(denominator) + U"k" + base::Text(numerator) + U"k";
  }
  return values.emplace(piece[0], minus ? U"-" + code : code).second;
}

// The letters' values named before "のとき": every piece of the line before it, between "、",
// must be one letter's value, or the task is not read.
bool readValues(const base::Text& text, std::size_t at, answers::Assignment& values) {
  // Looks back from the phrase to the start of its line, or of the text if no line end comes
  // before it.
  const auto start = text.rfind(U'\n', at);
  std::u32string_view named(text.data() + (start == base::Text::npos ? 0 : start + 1),
                            text.data() + at);
  // "x=2、y=3" is taken in two rounds, the last of which finds no separator and empties the rest. A
  // piece that fails can leave earlier values behind, but the caller then keeps the task unread.
  while (!named.empty()) {
    const auto comma = named.find(U'、');
    if (!readValue(named.substr(0, comma), values)) return false;
    named.remove_prefix(comma == std::u32string_view::npos ? named.size() : comma + 1);
  }
  return !values.empty();
}

constexpr std::u32string_view letters = U"xyabc";

// "xの方程式の解の1つが3のとき、aの値ともう1つの解を求め…": the solution given and the coefficient.
bool readOtherSolution(const base::Text& text, TaskReading& reading) {
  // The unknown is the character before the first phrase, its solution stands between the first
  // two, and the coefficient follows the second. With 3 as the solution this gives values x=3 and
  // the letter a.
  constexpr std::u32string_view given = U"の方程式の解の1つが", when = U"のとき、",
                                asked = U"の値ともう1つの解を求め";
  const auto at = text.find(given);
  if (at == base::Text::npos || at == 0 || letters.find(text[at - 1]) == letters.npos) return false;
  const auto start = at + given.size(), end = text.find(when, start);
  if (end == base::Text::npos) return false;
  const auto coefficient = end + when.size();
  // The length is tested first because compare throws when its start lies past the end. The
  // coefficient must also differ from the unknown, or the question makes no sense.
  if (coefficient >= text.size() || text.compare(coefficient + 1, asked.size(), asked) != 0 ||
      letters.find(text[coefficient]) == letters.npos || text[coefficient] == text[at - 1])
    return false;
  // Written as "x=3" so that readValue can check the number and turn it into code, as it does for
  // the values of an expression.
  const base::Text solution = text.substr(at - 1, 1) + U"=" + text.substr(start, end - start);
  if (!readValue(solution, reading.values)) return false;
  reading.letter = text[coefficient];
  return true;
}

}  // namespace

// prove requires a relation or a brace as the formula for these tasks and an expression for the
// others.
bool solving(Task task) {
  return task == Task::solve || task == Task::solveFor || task == Task::otherSolution;
}

const char* taskEn(Task task) {
  switch (task) {
    case Task::solve:
      return "solve";
    case Task::solveFor:
      return "solve for a letter";
    case Task::calculate:
      return "calculate";
    case Task::expand:
      return "expand";
    case Task::factorise:
      return "factorise";
    case Task::simplify:
      return "simplify";
    case Task::intoRoot:
      return "write as one root";
    case Task::valueAt:
      return "value at the named letters";
    case Task::otherSolution:
      return "coefficient and other solution";
    case Task::model:
      return "the model";
    case Task::unread:
      break;
  }
  return "not read";
}

// proveAnswers sets these words into the middle of a Japanese sentence about an unfinished answer,
// so a new one should read well there.
const char* taskJa(Task task) {
  switch (task) {
    case Task::solve:
      return "解く";
    case Task::solveFor:
      return "文字について解く";
    case Task::calculate:
      return "計算";
    case Task::expand:
      return "展開";
    case Task::factorise:
      return "因数分解";
    case Task::simplify:
      return "簡単に";
    case Task::intoRoot:
      return "√aの形に";
    case Task::valueAt:
      return "式の値";
    case Task::otherSolution:
      return "係数ともう1つの解";
    case Task::model:
      return "モデルの答え";
    case Task::unread:
      break;
  }
  return "読めない";
}

const Wordings& understoodWordings() {
  static const Wordings wordings{
      "「次の式を展開しなさい」「次の式を因数分解しなさい」「次の計算をしなさい」「次の式を簡単に"
      "しなさい」「分母を有理化しなさい」「次の数を√aの形にしなさい」「次の方程式を解きなさい」"
      "（連立方程式・不等式・比例式も）「次の式をyについて解きなさい」「a=2、b=-"
      "2分の1のとき、次の式"
      "の値を求めなさい」「xの方程式の解の1つが3のとき、aの値ともう1つの解を求めなさい」",
      "\"次の式を展開しなさい\" (expand), \"次の式を因数分解しなさい\" (factorise), "
      "\"次の計算をしなさい\" (calculate), \"次の式を簡単にしなさい\", \"分母を有理化しなさい\" "
      "(simplify), \"次の数を√aの形にしなさい\" (one root), \"次の方程式を解きなさい\" (also "
      "連立方程式, 不等式, 比例式: solve), \"次の式をyについて解きなさい\" (solve for a letter), "
      "\"a=2、b=-2分の1のとき、次の式の値を求めなさい\" (a value), "
      "\"xの方程式の解の1つが3のとき、aの値ともう1つの解を求めなさい\" (a coefficient and the "
      "other "
      "solution)"};
  return wordings;
}

TaskReading readTask(const base::Text& headText, const base::Text& bodyText) {
  // The line break keeps a phrase from matching across the join, and keeps head text out of the
  // values when they are named in the body.
  const base::Text text = headText + U"\n" + bodyText;
  TaskReading reading;
  for (auto phrase : {std::u32string_view(U"のとき、次の式の値を"),
                      std::u32string_view(U"のときの、この式の値を")}) {
    if (const auto at = text.find(phrase); at != base::Text::npos) {
      // Once the phrase is there the search ends, even if the values cannot be read. Going on
      // would let 次の in the same phrase pass as a plain instruction.
      if (readValues(text, at, reading.values)) reading.task = Task::valueAt;
      return reading;
    }
  }
  if (readOtherSolution(text, reading)) {
    reading.task = Task::otherSolution;
    return reading;
  }
  reading.values.clear();
  if (!plainInstruction(text)) return reading;
  // The order decides when a text names several tasks: one with both 展開 and 計算 is to expand, as
  // the more general word is tried later.
  if (has(text, U"因数分解")) {
    reading.task = Task::factorise;
  } else if (has(text, U"展開")) {
    reading.task = Task::expand;
  } else if (has(text, U"有理化") || has(text, U"簡単に") || has(text, U"ルートを使わずに")) {
    reading.task = Task::simplify;
  } else if (has(text, U"√aの形に")) {
    reading.task = Task::intoRoot;
  } else if (has(text, U"計算")) {
    reading.task = Task::calculate;
  } else if (auto at = text.find(U"について解きなさい"); at != base::Text::npos && at > 0) {
    // The letter to solve for stands right before the phrase. With another character there the
    // task stays unread, since the chain does not go on to the plain solving phrases.
    const char32_t letter = text[at - 1];
    if (letter == U'x' || letter == U'y' || letter == U'a' || letter == U'b' || letter == U'c') {
      reading.task = Task::solveFor;
      reading.letter = letter;
    }
  } else if (has(text, U"方程式を解きなさい") || has(text, U"方程式を解いてみよ") ||
             has(text, U"交点の座標を求め") || has(text, U"の形の連立方程式だ。") ||
             has(text, U"比例式を解きなさい") || has(text, U"不等式を解きなさい")) {
    // Equations, systems, crossing points, proportions and inequalities share one task, as their
    // answers are all weighed as solution sets.
    reading.task = Task::solve;
  }
  return reading;
}

}  // namespace checker
