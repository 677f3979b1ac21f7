#include "checker/problem_book.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "answers/answers.h"
#include "answers/code_columns.h"
#include "base/html.h"
#include "checker/answer_check.h"
#include "checker/keypad_check.h"
#include "checker/monster_heading.h"
#include "checker/report.h"
#include "maps/monster_places.h"

namespace checker {

namespace {

namespace fs = std::filesystem;

// The book draws the battle's boxes at twice their size in pixels, so that a teacher reads them.
constexpr int bookScale = 2;

std::string imageTag(const std::string& src, int target, const std::string& alt) {
  return "<img src=\"" + base::htmlEscaped(src) + "\" width=\"" +
         std::to_string(bookScale * boxSize(target).width) + "\" height=\"" +
         std::to_string(bookScale * boxSize(target).height) + "\" alt=\"" + alt + "\">";
}

std::string part(const std::array<base::Text, 3>& form, int target, const std::string& name,
                 const FormulaPainter& paint) {
  if (!form[1].empty()) {
    const std::string alt = base::htmlEscaped(shownCode(form[1]));
    const std::string picture = paint(form[1], target, name);
    if (!picture.empty()) return "<div class=\"box\">" + imageTag(picture, target, alt) + "</div>";
    return "<code>" + alt + "</code>";
  }
  return "<p class=\"text\">" + base::htmlEscaped(base::toUtf8(form[2])) + "</p>";
}

// An answer's picture cut to what its drawing takes of the answer box.
std::string answerPicture(const std::string& picture, const base::Text& code,
                          const std::string& alt) {
  const Extent e = drawnExtent(code);
  return "<span class=\"answer\" style=\"width:" + std::to_string(bookScale * e.width) +
         "px;height:" + std::to_string(bookScale * e.height) + "px\">" + imageTag(picture, 3, alt) +
         "</span>";
}

std::string findingsList(const Findings& findings) {
  if (findings.empty()) return "<p class=\"fine\">指摘なし / nothing found</p>";
  std::string out = "<ul class=\"findings\">";
  for (const auto& f : findings) {
    const std::string kind = kindEn(f.kind);
    // A space would split the name into two classes, so "not proved" becomes "not-proved", the
    // name the style block uses.
    std::string cls = kind;
    for (char& c : cls)
      if (c == ' ') c = '-';
    out += "<li class=\"" + cls + "\">line " + std::to_string(f.line) + " " + kindJa(f.kind) +
           "：" + base::htmlEscaped(f.ja) + "<br><small>" + base::htmlEscaped(kind + ": " + f.en) +
           "</small></li>";
  }
  return out + "</ul>";
}

// Where the hero meets the monster: "地図1 南の野原、地図305 聖域 導師の間（宝箱か導師だけ）".
std::string placesLine(const std::map<int, std::vector<maps::MonsterPlace>>& places, int monster) {
  if (places.empty() || monster == 0) return "";
  const auto found = places.find(monster);
  if (found == places.end())
    return "<p class=\"places\">出会う場所：どの地図にも出ません / on no map</p>\n";
  std::string line;
  for (const auto& p : found->second) {
    if (!line.empty()) line += "、";
    line += "地図" + std::to_string(p.map) + " " + base::htmlEscaped(base::toUtf8(p.title));
    if (!p.walking) line += "（宝箱か導師だけ）";
  }
  return "<p class=\"places\">出会う場所：" + line + "</p>\n";
}

int findingCount(const FileReport& report) {
  return static_cast<int>(report.all().size());
}

constexpr const char* style = R"(<style>
body { font-family: sans-serif; background: #eee; }
nav { background: #fff; padding: .5em 1em; } nav li { margin: 2px 0; }
.monster { border-top: 3px solid #3c8cdc; margin-top: 2em; }
.file { color: #666; font-size: small; }
.problem { display: flex; gap: 1em; background: #fff; margin: 1em 0; padding: .5em; }
.battle { background: #c0c0c0; padding: .5em; min-width: 760px; }
img { image-rendering: pixelated; image-rendering: crisp-edges; }
.box img { display: block; margin: 4px 0; }
.answer { display: inline-block; overflow: hidden; vertical-align: top; background: #000; }
.answer img { display: block; }
.text { background: #000; color: #fff; padding: 4px 8px; margin: 4px 0; width: 722px;
        font-size: 1.4em; }
table { border-collapse: collapse; } td, th { border: 1px solid #999; padding: 2px 6px; }
.wrong { color: #b00; } .not-proved { color: #a60; } .note { color: #046; } .fine { color: #070; }
</style>
)";

}  // namespace

Extent drawnExtent(const base::Text& code) {
  // The columns as the formula routine counts them, on the reader's tree (code_columns.h); a code
  // that does not read even as typed, which the checker reports, takes a column a character.
  const answers::Parsed read = answers::readAsTyped(code);
  const int widest = read ? answers::columnsOf(*read.tree) : static_cast<int>(code.size());
  const bool twoLines =
      read ? read.tree->kind == answers::Kind::brace : code.find(U'[') != base::Text::npos;
  // The left margin is three columns; the cursor's cell and a pixel of the bar follow the last.
  return {std::min(boxSize(3).width, 8 * (widest + 4) + 4), twoLines ? 76 : 40};
}

std::string problemBook(const std::vector<FileReport>& reports, const FormulaPainter& paint) {
  std::vector<MonsterHeading> headings;
  for (const auto& report : reports) headings.push_back(monsterHeading(report.file));
  // The world of each folder of monster files, read once.
  std::map<fs::path, std::map<int, std::vector<maps::MonsterPlace>>> worlds;
  for (const auto& report : reports) {
    const fs::path data = fs::path(report.file).parent_path().parent_path();
    if (!worlds.count(data)) worlds[data] = maps::monsterPlaces(data.empty() ? "." : data);
  }

  std::string out =
      "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">\n"
      "<title>問題集 / problem book</title>\n";
  out += style;
  out += "</head><body>\n<h1>問題集 / problem book</h1>\n<p>" +
         base::htmlEscaped(summaryLine(tally(reports))) + "</p>\n";
  out += "<nav><h2>目次 / contents</h2>\n<ol>\n";
  for (std::size_t f = 0; f < reports.size(); ++f) {
    const int found = findingCount(reports[f]);
    out += "<li><a href=\"#f" + std::to_string(f + 1) + "\">" +
           base::htmlEscaped(headings[f].title(reports[f].file)) + "</a> <small>" +
           std::to_string(reports[f].problems.size()) + "問" +
           (found ? "、指摘 " + std::to_string(found) : "") + "</small></li>\n";
  }
  out += "</ol></nav>\n";

  for (std::size_t f = 0; f < reports.size(); ++f) {
    const FileReport& report = reports[f];
    const std::string fileNo = std::to_string(f + 1);
    out += "<section class=\"monster\" id=\"f" + fileNo + "\">\n<h2>" +
           base::htmlEscaped(headings[f].title(report.file)) + "</h2>\n";
    out +=
        placesLine(worlds[fs::path(report.file).parent_path().parent_path()], headings[f].monster);
    out += "<p class=\"file\">" + base::htmlEscaped(report.file) + "</p>\n";
    if (!report.fileFindings.empty()) out += findingsList(report.fileFindings) + "\n";
    for (const auto& problem : report.problems) {
      const std::string stem = "f" + fileNo + "p" + std::to_string(problem.number);
      out += "<div class=\"problem\" id=\"" + stem + "\"><div class=\"battle\"><h3>問題 " +
             std::to_string(problem.number) + " <small>(line " + std::to_string(problem.line) +
             ", " + base::htmlEscaped(taskJa(problem.task.task)) + " / " +
             base::htmlEscaped(taskEn(problem.task.task)) + ")</small></h3>\n";
      out += part(problem.head, 1, stem + "a", paint) + "\n";
      out += part(problem.body, 2, stem + "b", paint) + "\n";
      if (problem.modelLine != 0)
        out += "<p>モデル / model (line " + std::to_string(problem.modelLine) + "): <code>" +
               base::htmlEscaped(base::toUtf8(problem.modelText)) + "</code></p>\n";
      out += "<p>制限時間 " + std::to_string(problem.timeLimit) + "秒、ダメージ " +
             std::to_string(problem.wrongDamage) + "、経験値 " + std::to_string(problem.expReward) +
             "、ゴールド " + std::to_string(problem.goldReward) + "</p>\n";
      out += "<table><tr><th>答え</th><th>判定</th><th>ひとこと</th></tr>\n";
      int e = 0;
      for (const auto& answer : problem.answers) {
        ++e;
        const std::string picture = paint(answer.code, 3, stem + "e" + std::to_string(e));
        const std::string code = base::htmlEscaped(shownCode(answer.code));
        out +=
            "<tr><td>" +
            (picture.empty() ? "" : answerPicture(picture, answer.code, code) + "<br>") + "<code>" +
            code + "</code></td><td>" +
            (answer.right() ? std::string("正解") : "ダメージ " + std::to_string(answer.damage)) +
            "</td><td>" + base::htmlEscaped(base::toUtf8(answer.remark)) + "</td></tr>\n";
      }
      out += "</table></div>\n<div>" + findingsList(problem.findings) + "</div></div>\n";
    }
    out += "</section>\n";
  }
  return out + "</body></html>\n";
}

}  // namespace checker
