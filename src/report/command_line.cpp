#include "report/command_line.h"

#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "report/report.h"
#include "report/report_files.h"

namespace report {

namespace {

const char* const usage =
    "Usage: mirukadora-report [--csv] -o OUTPUT LOG...\n"
    "Writes one report of the learning logs of ミルカドラ (LOG<k>.CSV beside the save slots).\n"
    "Each log is one pupil, named by its file name: rename LOG1.CSV to たろう.CSV to name him.\n"
    "The report is one HTML file that needs no network; with --csv, the same tables as CSV\n"
    "files for a spreadsheet, one table a file, in the folder OUTPUT.\n"
    "\n"
    "  -o, --output FILE  the report to write (with --csv, the folder of the tables)\n"
    "      --csv          write the tables as CSV for a spreadsheet instead of HTML\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 written, 1 a log or the report could not be read or written, 2 a wrong\n"
    "command line. A line of a log that cannot be read is left out with a warning naming it.\n";

int wrongUsage(std::ostream& err, const std::string& what) {
  err << "mirukadora-report: " << what << "\n"
      << "Try 'mirukadora-report --help'.\n";
  return badUsage;
}

}  // namespace

int runReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool csv = false;
  std::string output;
  std::vector<std::string> logs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-h" || a == "--help") {
      out << usage;
      return done;
    } else if (a == "--csv") {
      csv = true;
    } else if (a == "-o" || a == "--output") {
      if (i + 1 >= args.size()) return wrongUsage(err, a + " needs the file to write");
      output = args[++i];
    } else if (a.rfind("--output=", 0) == 0) {
      output = a.substr(9);
    } else if (a.size() > 1 && a[0] == '-') {
      return wrongUsage(err, "unknown option " + a);
    } else {
      logs.push_back(a);
    }
  }
  if (logs.empty()) return wrongUsage(err, "no learning log given");
  if (output.empty()) return wrongUsage(err, "no report file given (-o FILE)");

  std::vector<Pupil> pupils;
  for (const std::string& log : logs) {
    if (!base::readWholeFile(log)) {
      err << "mirukadora-report: " << log << ": cannot be read\n";
      return fileFailed;
    }
    services::LogContent content = services::readLog(log);
    for (const auto& w : content.warnings) err << "mirukadora-report: warning: " << w << "\n";
    pupils.push_back({std::filesystem::path(log).stem().string(), std::move(content.rows)});
  }

  return writeReport(pupils, csv, output, err);
}

}  // namespace report
