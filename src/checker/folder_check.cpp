#include "checker/folder_check.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace checker {

namespace fs = std::filesystem;

namespace {

bool digit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}

bool kanjiNumeral(char32_t c) {
  return std::u32string_view(U"〇一二三四五六七八九十百千万").find(c) != std::u32string_view::npos;
}

bool sign(char32_t c, bool code) {
  if (code) return c == U'+' || c == U'-' || c == U'p';
  return std::u32string_view(U"+-−－＋±∓").find(c) != std::u32string_view::npos;
}

// Where the number that starts at i ends: digits with at most one decimal point between digits,
// or a run of kanji numerals.
std::size_t numberEnd(const base::Text& text, std::size_t i, bool code) {
  if (!code && kanjiNumeral(text[i])) {
    while (i < text.size() && kanjiNumeral(text[i])) ++i;
    return i;
  }
  while (i < text.size() && digit(text[i])) ++i;
  if (i + 1 < text.size() && (text[i] == U'.' || text[i] == U'．') && digit(text[i + 1])) {
    ++i;
    while (i < text.size() && digit(text[i])) ++i;
  }
  return i;
}

std::string listed(const std::vector<int>& numbers, const char* between) {
  std::string out;
  for (int n : numbers) out += (out.empty() ? "" : between) + std::to_string(n);
  return out;
}

fs::path folderOf(const std::string& file) {
  return fs::absolute(fs::path(file)).lexically_normal().parent_path();
}

}  // namespace

base::Text shapeOf(const base::Text& text, bool code) {
  base::Text out;
  bool inRoot = false;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = text[i];
    if (digit(c) || (!code && kanjiNumeral(c))) {
      const std::size_t end = numberEnd(text, i, code);
      const char32_t next = end < text.size() ? text[end] : 0;
      const bool coefficient =
          std::u32string_view(U"xyabc(（").find(next) != std::u32string_view::npos ||
          (code && next == U'r' && !inRoot);
      if (!coefficient) out += U'#';
      i = end;
      continue;
    }
    if (code && c == U'r') inRoot = !inRoot;
    if (!sign(c, code)) out += c;
    ++i;
  }
  return out;
}

ProblemText problemText(const Problem& problem) {
  return {problem.head[1], problem.head[2], problem.body[1], problem.body[2]};
}

ProblemText problemShape(const Problem& problem) {
  return {shapeOf(problem.head[1], true), shapeOf(problem.head[2], false),
          shapeOf(problem.body[1], true), shapeOf(problem.body[2], false)};
}

void findShapes(FileReport& report) {
  std::map<ProblemText, std::vector<std::size_t>> byShape;
  for (std::size_t i = 0; i < report.problems.size(); ++i)
    byShape[problemShape(report.problems[i])].push_back(i);
  for (const auto& [shape, of] : byShape) {
    if (static_cast<int>(of.size()) <= mostOfOneShape) continue;
    std::vector<int> numbers;
    for (std::size_t i : of) numbers.push_back(report.problems[i].number);
    Problem& fourth = report.problems[of[mostOfOneShape]];
    const std::string count = std::to_string(of.size()), most = std::to_string(mostOfOneShape);
    fourth.findings.push_back(
        {shapeKind, fourth.line, fourth.number,
         "問題" + listed(numbers, "、") + "の" + count +
             "問は同じ形です（数と符号のほかは同じ）：1つの" + "モンスターに同じ形は" + most +
             "問までにしよう",
         "problems " + listed(numbers, ", ") + " are " + count +
             " of one shape (the same but for numbers and signs): a monster asks at most " + most +
             " of one shape"});
  }
}

void findRepeats(std::vector<FileReport>& reports) {
  struct First {
    std::size_t report;
    const Problem* problem;
  };
  std::map<std::pair<fs::path, ProblemText>, First> seen;
  std::set<fs::path> files;
  for (std::size_t r = 0; r < reports.size(); ++r) {
    // A file named twice (in its folder and on its own) is one file, not a repeat of itself.
    if (!files.insert(fs::absolute(fs::path(reports[r].file)).lexically_normal()).second) continue;
    const fs::path folder = folderOf(reports[r].file);
    for (auto& problem : reports[r].problems) {
      const ProblemText text = problemText(problem);
      if (text == ProblemText{}) continue;
      const auto [at, isFirst] = seen.try_emplace({folder, text}, First{r, &problem});
      if (isFirst) continue;
      const First& first = at->second;
      const std::string n = std::to_string(first.problem->number),
                        line = std::to_string(first.problem->line);
      const std::string file = first.report == r
                                   ? std::string()
                                   : fs::path(reports[first.report].file).filename().string();
      problem.findings.push_back(
          {Kind::wrong, problem.line, problem.number,
           "この問題は" + (file.empty() ? "" : file + "の") + "問題" + n + "（" + line +
               "行目）と同じです：1つのフォルダーで同じ問題は1回だけにしよう",
           "this problem repeats problem " + n + (file.empty() ? "" : " of " + file) + " (line " +
               line + "): a folder asks each problem once"});
    }
  }
}

std::vector<FileReport> checkFiles(const std::vector<fs::path>& files) {
  std::vector<FileReport> reports;
  for (const auto& file : files) {
    reports.push_back(checkFile(file));
    findShapes(reports.back());
  }
  findRepeats(reports);
  return reports;
}

}  // namespace checker
