/*
 * Builds the page as one string, walking the reports, their problems and their answers in the
 * order given. The painter is called while the page is written, so pictures are made in page
 * order, under names built from the file count, the problem number and the part. Where no picture
 * comes back, the formula's code stands in for it. File names, codes, remarks and finding texts
 * are escaped before they go in.
 */
#include "checker/problem_book.h"

#include <filesystem>

#include "base/html.h"
#include "checker/answer_check.h"
#include "checker/report.h"

namespace checker {

namespace {

// A formula in form[1] wins over the text in form[2], which is shown just when there is no
// formula. The target picks the box to draw in and also becomes the image's class, "box1" or
// "box2".
std::string part(const std::array<base::Text, 3>& form, int target, const std::string& name,
                 const FormulaPainter& paint) {
  if (!form[1].empty()) {
    const std::string picture = paint(form[1], target, name);
    if (!picture.empty())
      return "<img class=\"box" + std::to_string(target) + "\" src=\"" +
             base::htmlEscaped(picture) + "\" alt=\"" + base::htmlEscaped(shownCode(form[1])) +
             "\">";
    return "<code>" + base::htmlEscaped(shownCode(form[1])) + "</code>";
  }
  return "<p class=\"text\">" + base::htmlEscaped(base::toUtf8(form[2])) + "</p>";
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

// The class names here must stay the same as those written by part, findingsList and problemBook,
// and the kind classes follow the words of kindEn.
constexpr const char* style = R"(<style>
body { font-family: sans-serif; background: #eee; }
.problem { display: flex; gap: 1em; background: #fff; margin: 1em 0; padding: .5em; }
.battle { background: #c0c0c0; padding: .5em; min-width: 380px; }
.battle img { display: block; margin: 4px 0; image-rendering: pixelated; }
.text { background: #000; color: #fff; padding: 4px; margin: 4px 0; width: 361px; }
table { border-collapse: collapse; } td, th { border: 1px solid #999; padding: 2px 6px; }
.wrong { color: #b00; } .not-proved { color: #a60; } .note { color: #046; } .fine { color: #070; }
</style>
)";

}  // namespace

std::string problemBook(const std::vector<FileReport>& reports, const FormulaPainter& paint) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\">\n"
      "<title>問題集 / problem book</title>\n";
  out += style;
  out += "</head><body>\n<h1>問題集 / problem book</h1>\n<p>" +
         base::htmlEscaped(summaryLine(tally(reports))) + "</p>\n";
  int fileNo = 0;
  for (const auto& report : reports) {
    // Counts files without problems as well, so the number is the file's place in the reports,
    // from 1.
    ++fileNo;
    out += "<h2>" + base::htmlEscaped(report.file) + "</h2>\n";
    if (!report.fileFindings.empty()) out += findingsList(report.fileFindings) + "\n";
    for (const auto& problem : report.problems) {
      // Serves as the element's id and as the start of its picture names. Problem 3 of the second
      // file is "f2p3", its head picture "f2p3a", its body "f2p3b" and its first answer "f2p3e1".
      const std::string stem = "f" + std::to_string(fileNo) + "p" + std::to_string(problem.number);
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
        // The code is written under the picture as well, so the teacher can compare the drawing
        // with what the file holds.
        out +=
            "<tr><td>" +
            (picture.empty()
                 ? ""
                 : "<img src=\"" + base::htmlEscaped(picture) + "\" alt=\"" + code + "\"><br>") +
            "<code>" + code + "</code></td><td>" +
            (answer.right() ? std::string("正解") : "ダメージ " + std::to_string(answer.damage)) +
            "</td><td>" + base::htmlEscaped(base::toUtf8(answer.remark)) + "</td></tr>\n";
      }
      out += "</table></div>\n<div>" + findingsList(problem.findings) + "</div></div>\n";
    }
  }
  return out + "</body></html>\n";
}

}  // namespace checker
