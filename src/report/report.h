// The teacher's report of a class's learning logs: one HTML page that needs nothing but a browser
// (the pictures are inline SVG, nothing is fetched), or the same tables as CSV for a spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "services/learning_log.h"

namespace report {

// One pupil's rows, of every adventure. The name is the roster's, else the pupil ID, else the
// hero's with the beginning of the adventure ID, and for an older log the log's file name.
struct Pupil {
  std::string name;
  std::vector<services::LogRow> rows;
  std::string pupilId = {};
  std::string kana = {};                 // from the roster
  std::vector<std::string> heroes = {};  // the heroes' names of the adventures
  int adventures = 1;
};

// A roster pupil without a record: the name and the kana, and the IDs the roster gives.
struct Absent {
  std::string name;
  std::string kana;
  std::string pupilId;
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

// The whole report as one self-contained HTML page: the class, then one page per pupil when
// printed (A4), and the roster pupils without a record.
std::string htmlReport(const std::vector<Pupil>& pupils, const std::vector<Absent>& absent = {});
// The same tables as CSV files for a spreadsheet, one table a file ("2_分野ごとの正答率.csv"), the
// class and every pupil in it, each row beginning with the pupil's name: UTF-8 with a byte order
// mark, dates as 2026-04-01, counts and rates as numbers, and texts a spreadsheet shows as text.
std::vector<CsvFile> csvReport(const std::vector<Pupil>& pupils);

// A chart of the answers and the right answers per day as an SVG element, with its axes and a
// scale of round steps.
std::string daysChartSvg(const std::vector<services::LogRow>& rows);
// A chart of the share of first answers right per topic, 0 to 100 %, as an SVG element.
std::string topicsChartSvg(const std::vector<services::LogRow>& rows);
// The step of a chart's scale up to most: 1, 2 or 5 times a power of ten, four to ten steps.
int scaleStep(int most);

}  // namespace report
