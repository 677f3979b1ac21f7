// The teacher's report of a class's learning logs: one HTML page that needs nothing but a browser
// (the pictures are inline SVG, nothing is fetched), or the same tables as CSV for a spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "services/learning_log.h"

namespace report {

// One pupil's log; the pupil is named by the log's file name without its extension.
struct Pupil {
  std::string name;
  std::vector<services::LogRow> rows;
};

// One table of the report: its title, its column heads and its rows.
struct Table {
  std::string title;
  std::vector<std::string> heads;
  std::vector<std::vector<std::string>> rows;
};

// The tables of one pupil, or of the class when given every pupil's rows together: right first
// time per topic, the problems most often wrong, the wrong answers typed most, the time per
// answer and the progress day by day.
std::vector<Table> tablesOf(const std::vector<services::LogRow>& rows);
// The class's overview: one row per pupil and one for the whole class.
Table classOverview(const std::vector<Pupil>& pupils);

// The whole report as one self-contained HTML page.
std::string htmlReport(const std::vector<Pupil>& pupils);
// The same tables as CSV: each table under a line with its title and the pupil's name.
std::string csvReport(const std::vector<Pupil>& pupils);

// A chart of the right answers per day as an SVG element.
std::string daysChartSvg(const std::vector<services::LogRow>& rows);

}  // namespace report
