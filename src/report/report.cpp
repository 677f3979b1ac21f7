#include "report/report.h"

#include <algorithm>

#include "answers/readable_text.h"
#include "base/html.h"
#include "base/text.h"
#include "services/log_figures.h"
#include "services/spreadsheet_text.h"

namespace report {

namespace {

using services::LogRow;
using services::Progress;

// Enough lines for a teacher to see what comes back, few enough to read.
constexpr std::size_t listedLines = 10;

std::string percent(int part, int whole) {
  return std::to_string(services::FirstTimeRate{"", whole, part}.percent());
}

// What the pupil typed, as the battle drew it: x², 3/2, √2.
std::string readable(const std::string& typed) {
  return base::toUtf8(answers::readableAnswer(base::fromUtf8(typed)));
}

std::string csvField(const std::string& text) {
  const std::string s = services::spreadsheetText(text);
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string csvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + csvField(fields[i]);
  return line + "\r\n";
}

std::vector<LogRow> allRows(const std::vector<Pupil>& pupils) {
  std::vector<LogRow> rows;
  for (const Pupil& p : pupils) rows.insert(rows.end(), p.rows.begin(), p.rows.end());
  return rows;
}

std::string htmlTable(const Table& t) {
  std::string html = "<h3>" + base::htmlEscaped(t.title) + "</h3>\n<table>\n<tr>";
  for (const auto& h : t.heads) html += "<th>" + base::htmlEscaped(h) + "</th>";
  html += "</tr>\n";
  for (const auto& row : t.rows) {
    html += "<tr>";
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool rate =
          std::find(t.rateColumns.begin(), t.rateColumns.end(), i) != t.rateColumns.end();
      html += "<td>" + base::htmlEscaped(row[i]) + (rate ? "%" : "") + "</td>";
    }
    html += "</tr>\n";
  }
  if (t.rows.empty())
    html += "<tr><td colspan=\"" + std::to_string(t.heads.size()) + "\">（なし）</td></tr>\n";
  return html + "</table>\n";
}

const char* const style =
    "body{font-family:sans-serif;margin:2em;color:#222}"
    "h1{border-bottom:3px solid #3c8cdc}h2{margin-top:2em;border-bottom:1px solid #999}"
    "table{border-collapse:collapse;margin:.5em 0}"
    "th,td{border:1px solid #bbb;padding:2px 8px;text-align:left}th{background:#e8f0fa}"
    "svg{display:block;margin:.5em 0}";

}  // namespace

std::vector<Table> tablesOf(const std::vector<LogRow>& rows) {
  const Progress p = services::progressOf(rows, 0, listedLines);
  std::vector<Table> tables;

  Table topics{"分野ごとの正答率（はじめの答えで正解）",
               {"分野", "戦闘", "はじめで正解", "正答率"},
               {},
               {3}};
  for (const auto& t : p.perTopic)
    topics.rows.push_back({t.name, std::to_string(t.battles), std::to_string(t.rightFirst),
                           percent(t.rightFirst, t.battles)});
  tables.push_back(topics);

  Table problems{"よくまちがえる問題", {"問題", "問題文", "解答", "まちがい"}, {}};
  for (std::size_t i = 0; i < p.wrongProblems.size() && i < listedLines; ++i) {
    const auto& w = p.wrongProblems[i];
    problems.rows.push_back(
        {w.problemName, w.problemText, std::to_string(w.answers), std::to_string(w.wrong)});
  }
  tables.push_back(problems);

  Table mistakes{
      "よく入力された誤答", {"問題", "問題文", "入力", "判定", "回数", "モンスターのひとこと"}, {}};
  for (const auto& m : p.mistakes)
    mistakes.rows.push_back({m.problemName, m.problemText, readable(m.typed),
                             services::verdictWord(m.verdict), std::to_string(m.times), m.remark});
  tables.push_back(mistakes);

  Table time{"解答時間", {"入力した解答", "合計秒", "1解答あたりの秒"}, {}};
  time.rows.push_back({std::to_string(p.typed), std::to_string(p.typedSeconds),
                       std::to_string(p.secondsPerAnswer())});
  tables.push_back(time);

  Table days{"日ごとの進み具合", {"日付", "解答", "正解", "1解答あたりの秒"}, {}};
  for (const auto& d : p.days)
    days.rows.push_back({d.date, std::to_string(d.answers), std::to_string(d.right),
                         std::to_string(d.secondsPerAnswer())});
  tables.push_back(days);
  return tables;
}

Table classOverview(const std::vector<Pupil>& pupils) {
  Table t{"クラスの一覧",
          {"生徒", "解答", "戦闘", "はじめで正解", "正答率", "1解答あたりの秒"},
          {},
          {4}};
  auto row = [&](const std::string& name, const std::vector<LogRow>& rows) {
    const Progress p = services::progressOf(rows, 0, 0);
    t.rows.push_back({name, std::to_string(p.answers), std::to_string(p.battles),
                      std::to_string(p.rightFirst), percent(p.rightFirst, p.battles),
                      std::to_string(p.secondsPerAnswer())});
  };
  for (const Pupil& p : pupils) row(p.name, p.rows);
  row("クラス全体", allRows(pupils));
  return t;
}

std::string daysChartSvg(const std::vector<LogRow>& rows) {
  const Progress p = services::progressOf(rows, 0, 0);
  constexpr int barWidth = 36, gap = 12, height = 160, left = 40, bottom = 30, top = 20;
  int most = 1;
  for (const auto& d : p.days) most = std::max(most, d.answers);
  const int width = left + static_cast<int>(p.days.size()) * (barWidth + gap) + gap;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(std::max(width, 200)) + "\" height=\"" +
                    std::to_string(height + bottom + top) +
                    "\" role=\"img\" aria-label=\"日ごとの解答と正解\">\n";
  const int base = top + height;
  svg += "<line x1=\"" + std::to_string(left) + "\" y1=\"" + std::to_string(base) + "\" x2=\"" +
         std::to_string(std::max(width, 200)) + "\" y2=\"" + std::to_string(base) +
         "\" stroke=\"#444\"/>\n";
  svg += "<text x=\"2\" y=\"" + std::to_string(top) + "\" font-size=\"11\">" +
         std::to_string(most) + "</text>\n";
  int x = left + gap;
  for (const auto& d : p.days) {
    const int all = d.answers * height / most, right = d.right * height / most;
    svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(base - all) +
           "\" width=\"" + std::to_string(barWidth) + "\" height=\"" + std::to_string(all) +
           "\" fill=\"#d8dde3\"><title>解答 " + std::to_string(d.answers) + "</title></rect>\n";
    svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(base - right) +
           "\" width=\"" + std::to_string(barWidth) + "\" height=\"" + std::to_string(right) +
           "\" fill=\"#3c8cdc\"><title>正解 " + std::to_string(d.right) + "</title></rect>\n";
    svg += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(base + 16) +
           "\" font-size=\"11\">" + base::htmlEscaped(d.date.substr(5)) + "</text>\n";
    x += barWidth + gap;
  }
  return svg + "</svg>\n";
}

std::string htmlReport(const std::vector<Pupil>& pupils) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>ミルカドラ 学習の記録</title>\n<style>" +
      std::string(style) + "</style>\n</head>\n<body>\n<h1>ミルカドラ 学習の記録</h1>\n";
  html += htmlTable(classOverview(pupils));
  const std::vector<LogRow> all = allRows(pupils);
  html += "<h2>クラス全体</h2>\n<p>日ごとの解答（灰色）と正解（青）</p>\n" + daysChartSvg(all);
  for (const Table& t : tablesOf(all)) html += htmlTable(t);
  for (const Pupil& p : pupils) {
    html += "<h2>" + base::htmlEscaped(p.name) +
            "</h2>\n<p>日ごとの解答（灰色）と正解（青）</p>\n" + daysChartSvg(p.rows);
    for (const Table& t : tablesOf(p.rows)) html += htmlTable(t);
  }
  return html + "</body>\n</html>\n";
}

std::vector<CsvFile> csvReport(const std::vector<Pupil>& pupils) {
  // Every table of the class and of each pupil, the name of whose rows they are before each row.
  std::vector<Table> tables{classOverview(pupils)};
  auto add = [&](const std::string& who, const std::vector<LogRow>& rows) {
    const std::vector<Table> some = tablesOf(rows);
    if (tables.size() == 1) {
      for (Table t : some) {
        t.heads.insert(t.heads.begin(), "生徒");
        for (auto& c : t.rateColumns) ++c;
        t.rows.clear();
        tables.push_back(t);
      }
    }
    for (std::size_t i = 0; i < some.size(); ++i)
      for (auto row : some[i].rows) {
        row.insert(row.begin(), who);
        tables[i + 1].rows.push_back(row);
      }
  };
  add("クラス全体", allRows(pupils));
  for (const Pupil& p : pupils) add(p.name, p.rows);

  std::vector<CsvFile> files;
  for (const Table& t : tables) {
    std::vector<std::string> heads = t.heads;
    for (std::size_t c : t.rateColumns) heads[c] += "（%）";
    std::string csv = "\xEF\xBB\xBF" + csvLine(heads);
    for (const auto& row : t.rows) csv += csvLine(row);
    const std::string name = t.title.substr(0, t.title.find("（"));
    files.push_back({std::to_string(files.size() + 1) + "_" + name + ".csv", csv});
  }
  return files;
}

}  // namespace report
