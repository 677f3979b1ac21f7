/*
 * Runs the checks of one problem and turns each fault into a finding with a Japanese and an
 * English text. checkProblem tries the two formulas on the keypad, then each answer, then compares
 * the answers with one another, and hands over to prove last. The steps share nothing but the
 * Problem, and findings are only ever appended here, so checking the same Problem twice would list
 * them twice.
 */
#include "checker/answer_check.h"

#include "answers/answers.h"
#include "checker/keypad_check.h"
#include "checker/proof.h"

namespace checker {

namespace {

// Makes control codes readable in a finding: a carriage return shows as \r, code 7 as \7, and
// other keys as themselves in UTF-8.
std::string keyShown(char32_t key) {
  if (key == U'\r') return "\\r";
  if (key < 32) return "\\" + std::to_string(static_cast<int>(key));
  return base::toUtf8(base::Text(1, key));
}

void add(Problem& problem, Kind kind, int line, std::string ja, std::string en) {
  problem.findings.push_back({kind, line, problem.number, std::move(ja), std::move(en)});
}

// Parsing and typing are separate tests, so one answer can earn a finding from each.
void checkTyping(Problem& problem, const ListedAnswer& answer) {
  const std::string code = shownCode(answer.code);
  if (const auto parsed = answers::read(answer.code); !parsed) {
    const std::string column = std::to_string(parsed.error.column);
    add(problem, Kind::wrong, answer.line,
        "答え「" + code + "」の" + column + "文字目が式になっていません：" +
            base::toUtf8(parsed.error.japanese),
        "answer \"" + code + "\" is not well formed at column " + column + ": " +
            parsed.error.english);
  }
  const Typing typing = typeCode(answer.code, 3);
  if (typing.refusedAt == base::Text::npos) return;
  // refusedAt counts from 0 while the texts count from 1: a refusal at index 4 is reported as key
  // 5.
  const std::string at = std::to_string(typing.refusedAt + 1);
  if (typing.outOfColumns) {
    add(problem, Kind::wrong, answer.line,
        "答え「" + code + "」は解答欄の27けたに入りません（" + at + "文字目から）",
        "answer \"" + code + "\" is wider than the answer box's 27 columns (from key " + at + ")");
  } else {
    const std::string key = keyShown(answer.code[typing.refusedAt]);
    add(problem, Kind::wrong, answer.line,
        "答え「" + code + "」はキーパッドで打てません（" + at + "文字目の「" + key + "」）",
        "answer \"" + code + "\" cannot be typed on the keypad (key " + at + ", \"" + key +
            "\", is refused)");
  }
}

// Target 1 is the head's formula and 2 the body's; an empty formula passes unchecked. Findings go
// to the problem's start line.
void checkFormula(Problem& problem, const base::Text& form, int target) {
  if (form.empty()) return;
  const Typing typing = typeCode(form, target);
  const std::string part = target == 1 ? "1" : "2";
  const std::string ja = "問題の" + std::string(target == 1 ? "上" : "下") + "の式";
  if (typing.refusedAt != base::Text::npos) {
    const std::string at = std::to_string(typing.refusedAt + 1);
    if (typing.outOfColumns) {
      add(problem, Kind::wrong, problem.line, ja + "は27けたに入りません（" + at + "文字目から）",
          "the formula of part " + part + " is wider than 27 columns (from key " + at + ")");
    } else {
      const std::string key = keyShown(form[typing.refusedAt]);
      add(problem, Kind::wrong, problem.line, ja + "の" + at + "文字目「" + key + "」は書けません",
          "the formula of part " + part + " cannot be drawn: key " + at + ", \"" + key +
              "\", is refused");
    }
  }
  // Tested apart from refusedAt, so a formula can be reported both for a refused key and for
  // leaving its box.
  if (typing.outsideBox) {
    add(problem, Kind::wrong, problem.line, ja + "が枠からはみ出します",
        "the formula of part " + part + " is drawn past the edge of its box");
  }
}

// The judge takes the first equal entry, so a later entry with the same code is never reached.
void checkRepeats(Problem& problem) {
  for (std::size_t e = 1; e < problem.answers.size(); ++e)
    for (std::size_t f = 0; f < e; ++f) {
      const auto& later = problem.answers[e];
      const auto& first = problem.answers[f];
      // With equal codes in entries 1, 3 and 4, both 3 and 4 are reported against 1, since the
      // break stops at the earliest match. Equal damage makes the repeat a mere note; different
      // damage is wrong, because the later value never takes effect.
      if (later.code != first.code) continue;
      const std::string code = shownCode(later.code);
      const std::string line = std::to_string(first.line);
      add(problem, first.damage == later.damage ? Kind::note : Kind::wrong, later.line,
          "答え「" + code + "」は" + line + "行目と同じで、この行は使われません",
          "answer \"" + code + "\" repeats line " + line + " and is never reached");
      break;
    }
}

}  // namespace

std::string shownCode(const base::Text& code) {
  // Works on a copy, so the stored code keeps its end code and comma for comparing and typing. For
  // example, 3,4 followed by a carriage return is shown as 3q4.
  base::Text shown = code;
  if (!shown.empty() && shown.back() == U'\r') shown.pop_back();
  // The file writes the first comma of an answer as q; a second one could not stand there.
  if (auto comma = shown.find(U','); comma != base::Text::npos) shown[comma] = U'q';
  return base::toUtf8(shown);
}

void checkProblem(Problem& problem) {
  checkFormula(problem, problem.head[1], 1);
  checkFormula(problem, problem.body[1], 2);
  for (const auto& answer : problem.answers) checkTyping(problem, answer);
  checkRepeats(problem);
  prove(problem);
}

}  // namespace checker
