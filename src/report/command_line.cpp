#include "report/command_line.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>

#include "base/files.h"
#include "report/report.h"
#include "report/report_files.h"

namespace report {

namespace {

constexpr const char* name = "mirukadora-report";

const char* const description =
    "Writes one report of the learning logs of ミルカドラ (LOG<k>.CSV beside the save slots).\n"
    "Each log is one pupil, named by its file name: rename LOG1.CSV to たろう.CSV to name him.\n"
    "The report is one HTML file that needs no network; with --csv, the same tables as CSV\n"
    "files for a spreadsheet, one table a file, in the folder OUTPUT.";

const char* const footer =
    "Exit status: 0 written, 1 a log or the report could not be read or written, 2 a wrong\n"
    "command line. A line of a log that cannot be read is left out with a warning naming it.";

int wrongUsage(std::ostream& err, const std::string& what) {
  err << name << ": " << what << "\n"
      << "Try '" << name << " --help'.\n";
  return badUsage;
}

}  // namespace

int runReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool csv = false;
  std::string output;
  std::vector<std::string> logs;
  CLI::App line(description, name);
  line.set_help_flag("-h,--help", "show this help");
  line.set_version_flag("--version", std::string(name) + " " + MIRUKADORA_VERSION,
                        "show the version");
  line.add_option("-o,--output", output,
                  "the report to write (with --csv, the folder of the tables)")
      ->type_name("FILE");
  line.add_flag("--csv", csv, "write the tables as CSV for a spreadsheet instead of HTML");
  line.add_option("LOG", logs, "the learning logs, one file a pupil")->type_name("");
  line.footer(footer);
  try {
    // The parser takes the arguments last first.
    line.parse(std::vector<std::string>(args.rbegin(), args.rend()));
  } catch (const CLI::CallForHelp&) {
    out << line.help();
    return done;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << "\n";
    return done;
  } catch (const CLI::ParseError& wrong) {
    return wrongUsage(err, wrong.what());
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
