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

// One table of the report: its title, its column heads and its rows. A rate is a number of
// percent ("40"); the page shows it with its sign, a spreadsheet gets the number.
struct Table {
  std::string title;
  std::vector<std::string> heads;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::size_t> rateColumns = {};
};

// One CSV file of the report: its name in the report's folder and its text.
struct CsvFile {
  std::string name;
  std::string text;
};

// The tables of one pupil, or of the class when given every pupil's rows together: right first
// time per topic, the problems most often wrong, the wrong answers typed most, the time per
// answer and the progress day by day.
std::vector<Table> tablesOf(const std::vector<services::LogRow>& rows);
// The class's overview: one row per pupil and one for the whole class.
Table classOverview(const std::vector<Pupil>& pupils);

// The whole report as one self-contained HTML page.
std::string htmlReport(const std::vector<Pupil>& pupils);
// The same tables as CSV files for a spreadsheet, one table a file ("2_分野ごとの正答率.csv"), the
// class and every pupil in it, each row beginning with the pupil's name: UTF-8 with a byte order
// mark, dates as 2026-04-01, counts and rates as numbers, and texts a spreadsheet shows as text.
std::vector<CsvFile> csvReport(const std::vector<Pupil>& pupils);

// A chart of the right answers per day as an SVG element.
std::string daysChartSvg(const std::vector<services::LogRow>& rows);

}  // namespace report
