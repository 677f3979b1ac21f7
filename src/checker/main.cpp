// mirukadora-check: the teacher's checker of monster problem files, shipped beside the game.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "base/data_error.h"
#include "checker/file_check.h"
#include "checker/folder_check.h"
#include "checker/formula_pictures_qt.h"
#include "checker/judge_command.h"
#include "checker/model_command.h"
#include "checker/problem_book.h"
#include "checker/report.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* usage =
    "usage: mirukadora-check [--json] [--html OUT] FOLDER-OR-FILE...\n"
    "       mirukadora-check judge FILE N CODE\n"
    "       mirukadora-check model < QUESTIONS\n"
    "Checks monster problem files (MON<n>.DAT) as the game reads and judges them: every answer\n"
    "well formed, typeable on the keypad and within the answer box, every problem formula within\n"
    "its box, and, where the task can be read (from the wording, or for a word problem from the\n"
    "#model line before it), the right answers right and finished and the known wrong answers\n"
    "not right. Across the files, a problem asked twice in a folder is wrong, and so is a monster\n"
    "of more than three problems of one shape. One line a finding, in Japanese and English,\n"
    "then a summary.\n"
    "  --json      the findings as JSON on standard output\n"
    "  --html OUT  also writes a problem book to the file OUT, its pictures to OUT's name + "
    "_images\n"
    "  --help      this text; --version the version\n"
    "  judge       prints the verdict the game gives problem N (1..10) of FILE for the typed CODE\n"
    "              (a comma may be written q): right or wrong, with the remark and the damage\n"
    "  model       reads lines MODEL<TAB>CODE and answers each with right, unfinished: WHY,\n"
    "              not right or error: WHY (MODEL as on a #model line of a problem file);\n"
    "              also polynomial<TAB>CODE, columns<TAB>CODE, shape formula<TAB>CODE and\n"
    "              shape text<TAB>TEXT, as the problem generators ask them\n"
    "Exit status: 0 nothing wrong (judge: right), 1 something wrong (judge: wrong), 2 bad usage\n"
    "or a file that cannot be opened.\n";

// Gives the status 2 that the usage text promises, so callers can return its result directly.
int usageError(const std::string& why) {
  std::cerr << "mirukadora-check: " << why << "\n" << usage;
  return 2;
}

int judge(const QStringList& args) {
  // The word judge is itself the first argument, so FILE, N and CODE make four.
  if (args.size() != 4) return usageError("judge takes FILE N CODE");
  bool ok = false;
  const int n = args[2].toInt(&ok);
  if (!ok) return usageError("N must be a problem number from 1 to 10");
  if (args[3].isEmpty()) return usageError("CODE must not be empty");
  try {
    const auto line =
        checker::judgeTyped(args[1].toStdString(), n, base::fromUtf8(args[3].toStdString()));
    // The refusal goes to standard error, so standard output holds the verdict alone.
    if (!line.refused.empty())
      std::cerr << "mirukadora-check: the keypad refuses " << line.refused << "\n";
    std::cout << line.verdict << "\n";
    // The verdict sets the exit status, so a script can tell right from wrong without reading the
    // text.
    return line.right ? 0 : 1;
  } catch (const base::DataError& e) {
    std::cerr << "mirukadora-check: " << e.what() << "\n";
    return 2;
  } catch (const std::out_of_range& e) {
    // A number outside the file's problems is bad usage and brings the usage text; an unreadable
    // file, caught above, brings just its own message.
    return usageError(std::string("no problem ") + std::to_string(n) + ": " + e.what());
  }
}

int writeBook(const std::vector<checker::FileReport>& reports, const fs::path& out,
              const char* argv0) {
  std::error_code ec;
  fs::path program = fs::canonical("/proc/self/exe", ec);
  if (ec) program = fs::absolute(argv0);
  auto gra1 = checker::findGlyphFolder(program);
  // An installed checker finds the pictures in the installed game's data.
  const fs::path installed =
      (program.parent_path() / MIRUKADORA_INSTALLED_DATA / "GRA1").lexically_normal();
  if (!gra1 && fs::is_directory(installed, ec)) gra1 = installed;
  if (!gra1) {
    std::cerr << "mirukadora-check: no GRA1 folder beside the program, so no pictures\n";
    return 2;
  }
  const std::string link = out.stem().string() + "_images";
  try {
    const auto painter = checker::pngPainter(*gra1, out.parent_path() / link, link);
    std::ofstream file(out, std::ios::binary);
    file << checker::problemBook(reports, painter);
    if (!file) {
      std::cerr << "mirukadora-check: cannot write " << out.string() << "\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "mirukadora-check: " << e.what() << "\n";
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("mirukadora-check");
  QCommandLineParser parser;
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version("version");
  const QCommandLineOption json("json");
  const QCommandLineOption html("html", "", "OUT");
  parser.addOptions({help, version, json, html});
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1 && arguments[1] == "judge") return judge(arguments.mid(1));
  if (arguments.size() > 1 && arguments[1] == "model") {
    if (arguments.size() != 2)
      return usageError("model takes no arguments: it reads its questions");
    checker::weighLines(std::cin, std::cout);
    return 0;
  }
  if (!parser.parse(arguments)) return usageError(parser.errorText().toStdString());
  if (parser.isSet(help)) {
    std::cout << usage;
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << "mirukadora-check " << MIRUKADORA_VERSION << "\n";
    return 0;
  }
  if (parser.isSet(html) && parser.value(html).startsWith('-'))
    return usageError("--html needs the file to write, not " + parser.value(html).toStdString());
  const QStringList paths = parser.positionalArguments();
  if (paths.isEmpty()) return usageError("name at least one folder or monster file");

  std::vector<fs::path> named;
  for (const QString& path : paths) {
    const auto files = checker::monsterFiles(path.toStdString());
    if (files.empty()) return usageError("no monster file (MON<n>.DAT) at " + path.toStdString());
    named.insert(named.end(), files.begin(), files.end());
  }
  auto reports = checker::checkFiles(named);
  std::cout << (parser.isSet(json) ? checker::jsonReport(reports) : checker::textReport(reports));
  if (parser.isSet(html)) {
    if (const int status = writeBook(reports, parser.value(html).toStdString(), argv[0]))
      return status;
  }
  return checker::tally(reports).wrong > 0 ? 1 : 0;
}
