#include "report/command_line.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <optional>

#include "base/files.h"
#include "report/grouping.h"
#include "report/log_collection.h"
#include "report/report.h"
#include "report/report_files.h"
#include "report/roster.h"

namespace report {

namespace {

constexpr const char* name = "mirukadora-report";

const char* const description =
    "Writes one report of the learning logs of ミルカドラ (LOG<k>.CSV beside the save slots).\n"
    "Give the logs, or folders: every LOG*.CSV in a folder and the folders inside it is read.\n"
    "The rows are grouped by pupil ID, then by adventure, whichever file or device they\n"
    "come from; a log of an older game without them is one adventure, named by its file.\n"
    "The report is one HTML file that needs no network (printed, one A4 page a pupil); with\n"
    "--csv, the same tables as CSV files for a spreadsheet, one table a file, in the folder\n"
    "OUTPUT.";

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
  std::string roster;
  line.add_option("--roster", roster,
                  "a OneRoster users.csv: the pupils' names (漢字 and かな) by pupil ID,\nand "
                  "the roster's pupils without a record")
      ->type_name("FILE");
  line.add_option("LOG", logs, "the learning logs, or folders of them")->type_name("");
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

  std::optional<Roster> known;
  if (!roster.empty()) {
    RosterRead read = readRoster(roster);
    if (!read.roster) {
      err << name << ": " << read.error << "\n";
      return fileFailed;
    }
    known = std::move(read.roster);
  }

  const Collected collected = collectLogs(logs);
  if (!collected.error.empty()) {
    err << name << ": " << collected.error << "\n";
    return fileFailed;
  }
  if (collected.logs.empty()) {
    err << name << ": no LOG*.CSV in the folders given\n";
    return fileFailed;
  }
  std::vector<LogFile> files;
  for (const std::string& log : collected.logs) {
    if (!base::readWholeFile(log)) {
      err << name << ": " << log << ": cannot be read\n";
      return fileFailed;
    }
    services::LogContent content = services::readLog(log);
    for (const auto& w : content.warnings) err << name << ": warning: " << w << "\n";
    files.push_back({log, std::move(content.rows)});
  }
  const ClassRecords records = classRecords(files, known ? &*known : nullptr);
  std::vector<Absent> absent;
  for (const RosterPupil& p : records.withoutRecord)
    absent.push_back({p.name, p.kana, p.ids.empty() ? "" : p.ids.front()});

  return writeReport(records.pupils, absent, csv, output, err);
}

}  // namespace report
