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

std::string trendText(const services::FirstTimeRate& t) {
  if (!t.hasTrend()) return "";
  const int d = t.trend();
  return d > 0 ? "↑ +" + std::to_string(d) : d < 0 ? "↓ −" + std::to_string(-d) : "→ ±0";
}

// The wrong answers typed most often to a problem: "x=12（3回）、x=-3（1回）".
std::string typicalMistakes(const Progress& p, const services::WrongProblem& w) {
  std::string out;
  int shown = 0;
  for (const auto& m : p.mistakes) {
    if (m.problemFile != w.problemFile || m.problem != w.problem) continue;
    if (shown++ == 2) break;
    out += (out.empty() ? "" : "、") + readable(m.typed) + "（" + std::to_string(m.times) + "回）";
  }
  return out;
}

// The rows stand pupil after pupil, so dates may run backwards where one log ends and the next
// begins.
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

// On paper (A4), the class comes first and every pupil begins a page of their own, small enough
// that one pupil fills one page.
// A long table as two side by side, the first half of its rows on the left.
std::string htmlTableInHalves(const Table& t) {
  if (t.rows.size() < 8) return htmlTable(t);
  Table left = t, right = t;
  const std::size_t half = (t.rows.size() + 1) / 2;
  left.rows.assign(t.rows.begin(), t.rows.begin() + static_cast<std::ptrdiff_t>(half));
  right.rows.assign(t.rows.begin() + static_cast<std::ptrdiff_t>(half), t.rows.end());
  right.title += "（つづき）";
  return "<div class=\"halves\">" + htmlTable(left) + htmlTable(right) + "</div>\n";
}

const char* const style =
    "body{font-family:sans-serif;margin:2em;color:#222}"
    "h1{border-bottom:3px solid #3c8cdc}h2{margin-top:2em;border-bottom:1px solid #999}"
    "table{border-collapse:collapse;margin:.5em 0}"
    "th,td{border:1px solid #bbb;padding:2px 8px;text-align:left}th{background:#e8f0fa}"
    "svg{display:block;margin:.5em 0}.charts svg{display:inline-block;vertical-align:top}"
    ".halves{display:flex;gap:1.5em;align-items:flex-start}.halves "
    "td:first-child{white-space:nowrap}"
    "@page{size:A4;margin:10mm}"
    "@media print{body{margin:0;font-size:7pt}h1{font-size:13pt}h2{font-size:11pt;margin:0}"
    "h3{font-size:8pt;margin:1.5mm 0 .5mm}table{margin:0;font-size:6.5pt}"
    "th,td{padding:0 3px;line-height:1.15}p{margin:1mm 0}"
    ".pupil{page-break-before:always;break-before:page;page-break-inside:avoid}"
    ".pupil svg{zoom:.8}}";

// A pupil's page keeps to what fits on one sheet: the topics, the problems missed and the
// wrong answers typed most, the time.
std::vector<Table> pupilTables(const std::vector<LogRow>& rows);

}  // namespace

std::vector<Table> tablesOf(const std::vector<LogRow>& rows) {
  const Progress p = services::progressOf(rows, 0, rows.size());
  std::vector<Table> tables;

  Table topics{"分野ごとの正答率（はじめの答えで正解）",
               {"分野", "戦闘", "はじめで正解", "正答率", "傾向（後半－前半）"},
               {},
               {3}};
  for (const auto& t : p.perTopic)
    topics.rows.push_back({t.name, std::to_string(t.battles), std::to_string(t.rightFirst),
                           percent(t.rightFirst, t.battles), trendText(t)});
  tables.push_back(topics);

  Table problems{"よくまちがえる問題", {"問題", "問題文", "解答", "まちがい", "よくある誤答"}, {}};
  for (std::size_t i = 0; i < p.wrongProblems.size() && i < listedLines; ++i) {
    const auto& w = p.wrongProblems[i];
    problems.rows.push_back({w.problemName, w.problemText, std::to_string(w.answers),
                             std::to_string(w.wrong), typicalMistakes(p, w)});
  }
  tables.push_back(problems);

  Table mistakes{
      "よく入力された誤答", {"問題", "問題文", "入力", "判定", "回数", "モンスターのひとこと"}, {}};
  for (std::size_t i = 0; i < p.mistakes.size() && i < listedLines; ++i) {
    const auto& m = p.mistakes[i];
    mistakes.rows.push_back({m.problemName, m.problemText, readable(m.typed),
                             services::verdictWord(m.verdict), std::to_string(m.times), m.remark});
  }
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
          {"生徒", "解答", "戦闘", "はじめで正解", "正答率", "1解答あたりの秒", "かな", "生徒ID",
           "冒険"},
          {},
          {4}};
  auto row = [&](const Pupil& pupil) {
    const Progress p = services::progressOf(pupil.rows, 0, 0);
    t.rows.push_back({pupil.name, std::to_string(p.answers), std::to_string(p.battles),
                      std::to_string(p.rightFirst), percent(p.rightFirst, p.battles),
                      std::to_string(p.secondsPerAnswer()), pupil.kana, pupil.pupilId,
                      std::to_string(pupil.adventures)});
  };
  int adventures = 0;
  for (const Pupil& p : pupils) {
    row(p);
    adventures += p.adventures;
  }
  row({"クラス全体", allRows(pupils), "", "", {}, adventures});
  return t;
}

int scaleStep(int most) {
  for (int power = 1;; power *= 10)
    for (int step : {1, 2, 5})
      if (most <= step * power * 10) return step * power;
}

std::string daysChartSvg(const std::vector<LogRow>& rows) {
  const Progress p = services::progressOf(rows, 0, 0);
  constexpr int barWidth = 30, gap = 10, height = 150, left = 48, bottom = 40, top = 16;
  int most = 1;
  for (const auto& d : p.days) most = std::max(most, d.answers);
  const int step = scaleStep(most);
  const int ceiling = (most + step - 1) / step * step;
  const int width = std::max(left + static_cast<int>(p.days.size()) * (barWidth + gap) + gap, 240);
  const int base = top + height;
  auto n = [](int v) { return std::to_string(v); };
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n(width) +
                    "\" height=\"" + n(base + bottom) +
                    "\" role=\"img\" aria-label=\"日ごとの解答と正解\" font-size=\"10\">\n";
  // The scale: a line and a number at every step, from 0 to the step above the busiest day.
  for (int v = 0; v <= ceiling; v += step) {
    const int y = base - v * height / ceiling;
    svg += "<line x1=\"" + n(left - 4) + "\" y1=\"" + n(y) + "\" x2=\"" + n(width) + "\" y2=\"" +
           n(y) + "\" stroke=\"" + (v == 0 ? "#444" : "#ddd") + "\"/>\n";
    svg += "<text x=\"" + n(left - 6) + "\" y=\"" + n(y + 3) + "\" text-anchor=\"end\">" + n(v) +
           "</text>\n";
  }
  svg += "<line x1=\"" + n(left) + "\" y1=\"" + n(top) + "\" x2=\"" + n(left) + "\" y2=\"" +
         n(base) + "\" stroke=\"#444\"/>\n";
  svg += "<text x=\"2\" y=\"" + n(top - 4) + "\">解答数</text>\n";
  svg += "<text x=\"" + n(width / 2) + "\" y=\"" + n(base + 34) +
         "\" text-anchor=\"middle\">日付</text>\n";
  int x = left + gap;
  for (const auto& d : p.days) {
    const int all = d.answers * height / ceiling, right = d.right * height / ceiling;
    svg += "<rect x=\"" + n(x) + "\" y=\"" + n(base - all) + "\" width=\"" + n(barWidth) +
           "\" height=\"" + n(all) + "\" fill=\"#c8ced6\"><title>解答 " + n(d.answers) +
           "</title></rect>\n";
    svg += "<rect x=\"" + n(x) + "\" y=\"" + n(base - right) + "\" width=\"" + n(barWidth) +
           "\" height=\"" + n(right) + "\" fill=\"#3c8cdc\"><title>正解 " + n(d.right) +
           "</title></rect>\n";
    svg += "<text x=\"" + n(x + barWidth / 2) + "\" y=\"" + n(base + 14) +
           "\" text-anchor=\"middle\">" + base::htmlEscaped(d.date.substr(5)) + "</text>\n";
    x += barWidth + gap;
  }
  return svg + "</svg>\n";
}

std::string topicsChartSvg(const std::vector<LogRow>& rows) {
  const Progress p = services::progressOf(rows, 0, 0);
  constexpr int rowHeight = 10, left = 150, barLength = 300, top = 18, bottom = 30;
  const int height = top + static_cast<int>(p.perTopic.size()) * rowHeight + bottom;
  auto n = [](int v) { return std::to_string(v); };
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    n(left + barLength + 20) + "\" height=\"" + n(height) +
                    "\" role=\"img\" aria-label=\"分野ごとの正答率\" font-size=\"9\">\n";
  const int base = height - bottom;
  for (int v = 0; v <= 100; v += 20) {
    const int xv = left + v * barLength / 100;
    svg += "<line x1=\"" + n(xv) + "\" y1=\"" + n(top - 4) + "\" x2=\"" + n(xv) + "\" y2=\"" +
           n(base + 4) + "\" stroke=\"" + (v == 0 ? "#444" : "#ddd") + "\"/>\n";
    svg += "<text x=\"" + n(xv) + "\" y=\"" + n(base + 14) + "\" text-anchor=\"middle\">" + n(v) +
           "%</text>\n";
  }
  svg += "<text x=\"" + n(left + barLength / 2) + "\" y=\"" + n(base + 26) +
         "\" text-anchor=\"middle\">はじめの答えで正解した割合</text>\n";
  int y = top;
  for (const auto& t : p.perTopic) {
    svg += "<text x=\"" + n(left - 4) + "\" y=\"" + n(y + 8) + "\" text-anchor=\"end\">" +
           base::htmlEscaped(t.name) + "</text>\n";
    svg += "<rect x=\"" + n(left) + "\" y=\"" + n(y + 2) + "\" width=\"" +
           n(t.percent() * barLength / 100) + "\" height=\"" + n(rowHeight - 2) +
           "\" fill=\"#3c8cdc\"><title>" + n(t.percent()) + "%</title></rect>\n";
    y += rowHeight;
  }
  return svg + "</svg>\n";
}

std::string htmlReport(const std::vector<Pupil>& pupils, const std::vector<Absent>& absent) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>ミルカドラ 学習の記録</title>\n<style>" +
      std::string(style) +
      "</style>\n</head>\n<body>\n<section class=\"class\">\n"
      "<h1>ミルカドラ 学習の記録</h1>\n";
  html += htmlTable(classOverview(pupils));
  if (!absent.empty()) {
    Table missing{"記録のない生徒（名簿）", {"生徒", "かな", "生徒ID"}, {}};
    for (const Absent& a : absent) missing.rows.push_back({a.name, a.kana, a.pupilId});
    html += htmlTable(missing);
  }
  const std::vector<LogRow> all = allRows(pupils);
  html += "<h2>クラス全体</h2>\n<p>日ごとの解答（灰色）と正解（青）</p>\n" + daysChartSvg(all) +
          topicsChartSvg(all);
  for (const Table& t : tablesOf(all)) html += htmlTable(t);
  html += "</section>\n";
  for (const Pupil& p : pupils) {
    std::string who = base::htmlEscaped(p.name);
    std::string about;
    if (!p.kana.empty()) about += "かな：" + base::htmlEscaped(p.kana) + "　";
    if (!p.pupilId.empty()) about += "生徒ID：" + base::htmlEscaped(p.pupilId) + "　";
    if (!p.heroes.empty()) {
      about += "勇者：";
      for (const auto& h : p.heroes) about += " " + base::htmlEscaped(h);
      about += "　";
    }
    about += "冒険：" + std::to_string(p.adventures);
    html += "<section class=\"pupil\">\n<h2>" + who + "</h2>\n<p>" + about +
            "</p>\n<div class=\"charts\">" + daysChartSvg(p.rows) + "</div>\n";
    const std::vector<Table> tables = pupilTables(p.rows);
    for (std::size_t k = 0; k < tables.size(); ++k)
      html += k == 0 ? htmlTableInHalves(tables[k]) : htmlTable(tables[k]);
    html += "</section>\n";
  }
  return html + "</body>\n</html>\n";
}

namespace {

std::vector<Table> pupilTables(const std::vector<LogRow>& rows) {
  std::vector<Table> tables = tablesOf(rows);
  for (std::size_t k : {1, 2})
    if (tables[k].rows.size() > 4) tables[k].rows.resize(4);
  tables.pop_back();  // the days are the chart's
  return tables;
}

}  // namespace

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
