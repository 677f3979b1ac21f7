#include "editor/monster_document.h"

#include "base/cp932.h"
#include "base/data_error.h"
#include "base/files.h"
#include "checker/file_check.h"
#include "checker/model.h"

namespace editor {

namespace {

using base::Text;

// The reader turns the first q of a code into a comma, since commas separate the fields.
Text firstCommaToQ(Text code) {
  if (auto comma = code.find(U','); comma != Text::npos) code[comma] = U'q';
  return code;
}

// A line break inside a field would end the line early and start another record.
Text oneLine(Text text) {
  for (auto& c : text)
    if (c == U'\r' || c == U'\n') c = U' ';
  return text;
}

// A number as the reader reads it back, with its sign.
Text number(std::int64_t n) {
  return base::fromUtf8(std::to_string(n));
}

Text withoutEndCode(Text code) {
  while (!code.empty() && code.back() == U'\r') code.pop_back();
  return code;
}

// The first line of the file when it is a comment other than a model line.
Text headingOf(const std::filesystem::path& path) {
  const auto bytes = base::readWholeFile(path);
  if (!bytes) return Text();
  const Text text = base::decodeCp932(*bytes, path.filename().string());
  const Text first = text.substr(0, text.find_first_of(U"\r\n"));
  if (first.empty() || first[0] != U'#' || checker::isModelLine(first)) return Text();
  return first;
}

void writePart(Text& out, int& line, const Part& part) {
  auto put = [&](const Text& text) {
    out += text + U"\r\n";
    ++line;
  };
  if (!part.text.empty()) put(U"t" + oneLine(part.text));
  if (!part.formula.empty()) put(U"g" + firstCommaToQ(oneLine(part.formula)));
}

}  // namespace

MonsterDocument templateDocument() {
  MonsterDocument document;
  document.heading = U"# monster 1: ";
  return document;
}

MonsterDocument readDocument(const std::filesystem::path& path) {
  MonsterDocument document;
  document.heading = headingOf(path);
  const auto problems = checker::readProblems(path);
  for (std::size_t p = 0; p < problems.size() && p < problemsPerMonster; ++p) {
    const auto& read = problems[p];
    auto& draft = document.problems[p];
    draft.head = {withoutEndCode(read.head[1]), read.head[2]};
    draft.body = {withoutEndCode(read.body[1]), read.body[2]};
    draft.timeLimit = read.timeLimit;
    draft.wrongDamage = read.wrongDamage;
    draft.expReward = read.expReward;
    draft.goldReward = read.goldReward;
    draft.model = read.modelText;
    for (const auto& answer : read.answers)
      draft.answers.push_back({answer.code, answer.damage, answer.remark});
  }
  return document;
}

Text documentText(const MonsterDocument& document, WrittenLines* lines) {
  WrittenLines at;
  Text out;
  int line = 0;
  auto put = [&](const Text& text) {
    out += text + U"\r\n";
    return ++line;
  };
  if (!document.heading.empty()) put(oneLine(document.heading));
  for (std::size_t p = 0; p < problemsPerMonster; ++p) {
    const auto& draft = document.problems[p];
    put(U"# problem " + number(static_cast<std::int64_t>(p + 1)));
    if (!draft.model.empty()) at.model[p] = put(Text(checker::modelMarker) + oneLine(draft.model));
    at.start[p] = put(U"m");
    writePart(out, line, draft.head);
    put(U"p");
    writePart(out, line, draft.body);
    put(U"a");
    at.numbers[p] = put(number(draft.timeLimit) + U"," + number(draft.wrongDamage) + U"," +
                        number(draft.expReward) + U"," + number(draft.goldReward));
    for (std::size_t e = 0; e < draft.answers.size() && e < mostAnswers; ++e) {
      const auto& answer = draft.answers[e];
      Text row = firstCommaToQ(oneLine(answer.code)) + U"," + number(answer.damage) + U"," +
                 oneLine(answer.remark);
      // A line of fewer than five characters ends the answers; a blank remark keeps it an answer.
      while (row.size() < 5) row += U' ';
      at.answers[p].push_back(put(row));
    }
    // The line after ten answers is skipped as a comment; before, it ends the answers.
    put(U"end");
  }
  if (lines) *lines = at;
  return out;
}

std::string saveDocument(const MonsterDocument& document, const std::filesystem::path& path) {
  std::string bytes;
  try {
    bytes = base::encodeCp932(documentText(document), path.filename().string());
  } catch (const base::DataError& e) {
    return "line " + std::to_string(e.line()) + ": " + e.problem();
  }
  base::StagedFile staged(path, bytes);
  if (staged.failed() || !staged.commit()) return staged.problem();
  return std::string();
}

}  // namespace editor
