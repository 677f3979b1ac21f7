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
#include "report/xapi_export.h"
#include "report/xapi_post.h"
#include "services/class_setting.h"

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
  std::string classFile, xapi, post, credentials;
  line.add_option("--class", classFile,
                  "the teacher's class setting (class.ini): its home_page names the\npupils' "
                  "accounts and the problems in the statements")
      ->type_name("FILE");
  line.add_option("--xapi", xapi,
                  "write one xAPI statement per answer into FILE (a JSON array)\nfor the "
                  "school's record store")
      ->type_name("FILE");
  line.add_option("--post", post,
                  "send the statements of --xapi to the record store's statements\nURL, in "
                  "batches; a run cut short goes on where it stopped\n(the statements sent are "
                  "kept in FILE.sent beside --xapi's FILE)")
      ->type_name("URL");
  line.add_option("--credentials", credentials,
                  "the record store's key and secret, lines key = ... and\nsecret = ... in FILE "
                  "(never on the command line)")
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
  if (output.empty() && xapi.empty())
    return wrongUsage(err, "no report file given (-o FILE), nor statements (--xapi FILE)");
  if (!post.empty() && xapi.empty())
    return wrongUsage(err, "--post sends the statements of --xapi FILE: give it too");
  if (!post.empty() && credentials.empty())
    return wrongUsage(err, "--post needs the record store's --credentials FILE");
  if (!post.empty() && post.rfind("http://", 0) != 0 && post.rfind("https://", 0) != 0)
    return wrongUsage(err,
                      "--post takes the record store's statements URL (https://...), not " + post);

  services::StatementPlace place{"", std::string("ミルカドラ ") + MIRUKADORA_VERSION};
  if (!classFile.empty()) {
    services::ClassSettingRead read = services::readClassSetting(classFile);
    for (const auto& w : read.warnings) err << name << ": warning: " << w << "\n";
    if (!read.setting) {
      err << name << ": " << read.error << "\n";
      return fileFailed;
    }
    place.homePage = read.setting->homePage;
  }
  std::optional<Credentials> key;
  if (!credentials.empty()) {
    CredentialsRead read = readCredentials(credentials);
    if (!read.credentials) {
      err << name << ": " << read.error << "\n";
      return fileFailed;
    }
    key = read.credentials;
  }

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

  if (!output.empty()) {
    const int written = writeReport(records.pupils, absent, csv, output, err);
    if (written != done) return written;
  }
  if (xapi.empty()) return done;
  const std::vector<Statement> statements = statementsOf(files, place);
  base::StagedFile file(xapi, statementsJson(statements));
  if (file.failed() || !file.commit()) {
    err << name << ": " << xapi << ": cannot be written: " << file.problem() << "\n";
    return fileFailed;
  }
  if (post.empty()) return done;
  const PostOutcome sent = postStatements(statements, post, *key, xapi + ".sent", 50);
  out << name << ": " << sent.sent << " statements sent, " << sent.earlier << " sent before, of "
      << statements.size() << "\n";
  for (const std::string& id : sent.held)
    err << name << ": warning: the record store already holds a statement " << id
        << " of other content; it is left as the store has it\n";
  if (!sent.error.empty()) {
    err << name << ": " << sent.error << "; run again to send the rest\n";
    return fileFailed;
  }
  return done;
}

}  // namespace report
