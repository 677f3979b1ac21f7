/*
 * Turns a monster file into Problems and collects what is found in them. checkFile calls
 * readProblems, which lets the battle reader fill the game's tables, copies them into Problems and
 * then goes through the same text again for the model lines. Only after that is each problem
 * checked, and FileReport::all merges the findings by line. A DataError on the way ends the
 * reading and becomes the report's single finding.
 */
#include "checker/file_check.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "base/data_error.h"
#include "base/records.h"
#include "battle/monster_file.h"
#include "checker/answer_check.h"
#include "world/problem_tables.h"

namespace checker {

namespace fs = std::filesystem;

namespace {

// MON<n>.DAT, in either letter case, gives n; anything else gives 0.
int monsterNumber(const fs::path& file) {
  std::string name = file.filename().string();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The shortest name that fits, MON1.DAT, has 8 characters; the 7 taken off below are MON and
  // .DAT, so MON12.DAT leaves "12".
  if (name.size() < 8 || name.rfind("MON", 0) != 0 || name.substr(name.size() - 4) != ".DAT")
    return 0;
  const std::string digits = name.substr(3, name.size() - 7);
  // At most four digits keeps stoi within range. MON0.DAT also yields 0 and so counts as no
  // monster file.
  if (digits.empty() || digits.size() > 4 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(digits);
}

// Gives each problem the model line written between the previous problem's last line and its own
// start line. Two model lines for one problem are a finding.
void readModels(base::RecordReader in, std::vector<Problem>& problems) {
  std::vector<std::pair<int, base::Text>> models;
  while (!in.atEnd()) {
    // The number is taken before readLine, which moves the reader on to the next line.
    const int line = in.line();
    const base::Text text = in.readLine();
    if (isModelLine(text)) models.emplace_back(line, text.substr(modelMarker.size()));
  }
  int after = 0;
  for (auto& problem : problems) {
    for (const auto& [line, text] : models) {
      if (line <= after || line >= problem.line) continue;
      // The first model line is kept; each further one is reported on its own line and not read.
      if (problem.modelLine != 0) {
        problem.findings.push_back({Kind::wrong, line, problem.number,
                                    "この問題のモデルは2つ目です（" +
                                        std::to_string(problem.modelLine) + "行目にもあります）",
                                    "a second model for this problem (another is on line " +
                                        std::to_string(problem.modelLine) + ")"});
        continue;
      }
      problem.modelLine = line;
      problem.modelText = text;
      problem.model = readModel(text);
    }
    after = problem.answers.empty() ? problem.line : problem.answers.back().line;
  }
}

}  // namespace

Findings FileReport::all() const {
  Findings out = fileFindings;
  for (const auto& problem : problems)
    out.insert(out.end(), problem.findings.begin(), problem.findings.end());
  // The stable sort keeps findings of one line in the order they were added, with the file's own
  // findings first.
  std::stable_sort(out.begin(), out.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  return out;
}

std::vector<fs::path> monsterFiles(const fs::path& path) {
  // With an error code, these two tests answer false for a path that cannot be examined instead of
  // throwing, which leads to an empty list.
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) return {path};
  std::vector<std::pair<int, fs::path>> found;
  if (fs::is_directory(path, ec)) {
    for (const auto& entry : fs::directory_iterator(path, ec))
      if (const int n = monsterNumber(entry.path()); n > 0 && entry.is_regular_file(ec))
        found.emplace_back(n, path / entry.path().filename());
  }
  // Sorts by number first, so MON2.DAT comes before MON10.DAT; files with the same number, such as
  // MON1.DAT and MON01.DAT, follow path order.
  std::sort(found.begin(), found.end());
  std::vector<fs::path> files;
  for (auto& [n, file] : found) files.push_back(file);
  return files;
}

std::vector<Problem> readProblems(const fs::path& path) {
  // The tables are large; one slot of them is enough for one file.
  auto tables = std::make_unique<world::ProblemTables>();
  battle::RecordLines lines;
  // A bare file name has an empty parent path, so the current folder stands in for it.
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  base::RecordReader in = base::RecordReader::open(dir, path.filename().string());
  const base::RecordReader whole = in;  // the model lines are read from the same text afterwards
  const int count = battle::readMonsterRecords(*tables, 1, in, &lines);
  // The game refuses a file that leaves a problem of the rotation empty.
  if (count < 10) {
    throw base::DataError(
        in.fileName(), in.line() - 1,
        "expected ten problems, found " + std::to_string(count) + " before the end of the file");
  }
  // Slot 1, filled above, is the first index throughout; problems and answers also count from 1.
  const auto& t = *tables;
  std::vector<Problem> problems;
  for (int p = 1; p <= count; ++p) {
    Problem problem;
    problem.number = p;
    problem.line = lines.start[p];
    problem.head = t.problemHead[1][p];
    problem.body = t.problemBody[1][p];
    problem.timeLimit = t.timeLimit[1][p];
    problem.wrongDamage = t.wrongDamage[1][p];
    problem.expReward = t.expReward[1][p];
    problem.goldReward = t.goldReward[1][p];
    // An answer line of 0 marks the end of the list, which holds ten entries at most.
    for (int e = 1; e <= 10 && lines.answers[p][e] != 0; ++e)
      problem.answers.push_back({t.answerCode[1][p][e], t.answerDamage[1][p][e],
                                 t.answerRemark[1][p][e], lines.answers[p][e]});
    problems.push_back(std::move(problem));
  }
  readModels(whole, problems);
  return problems;
}

FileReport checkFile(const fs::path& path) {
  FileReport report;
  report.file = path.string();
  try {
    report.problems = readProblems(path);
  } catch (const base::DataError& e) {
    // Problem number 0 ties the finding to the file as a whole. readProblems threw before its
    // result was assigned, so the report holds no problems.
    report.fileFindings.push_back({Kind::wrong, e.line(), 0,
                                   "ゲームがこのファイルを読めません：" + e.problem(),
                                   "the game cannot read this file: " + e.problem()});
    return report;
  }
  for (auto& problem : report.problems) checkProblem(problem);
  return report;
}

}  // namespace checker
