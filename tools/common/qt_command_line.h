// A tool's command line read with Qt's parser, with the manners of every program of the game:
// --help on standard output and status 0, --version, and a wrong option or a wrong number of
// arguments named on standard error with status 2. Read before any Qt application exists, so that
// it answers on a machine without a display as well.
#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <iostream>
#include <optional>
#include <string>

namespace tools {

// Adds --help and --version to parser and reads argv. Returns the status to end with at once, or
// nullopt when the tool goes on with parser's values and its positional arguments, of which there
// must be from fewest to most.
inline std::optional<int> readCommandLine(QCommandLineParser& parser, int argc, char** argv,
                                          const std::string& name, int fewest, int most) {
  const QCommandLineOption help(QStringList{"h", "help"}, "Show this help and end.");
  const QCommandLineOption version("version", "Show the version and end.");
  parser.addOption(help);
  parser.addOption(version);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  auto wrong = [&](const std::string& what) {
    std::cerr << name << ": " << what << "\nTry '" << name << " --help'.\n";
    return 2;
  };
  if (!parser.parse(arguments)) return wrong(parser.errorText().toStdString());
  if (parser.isSet(help)) {
    std::cout << parser.helpText()
                     .replace("<executable_name>", QString::fromStdString(name))
                     .toStdString();
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << name << " " << MIRUKADORA_VERSION << "\n";
    return 0;
  }
  const auto count = parser.positionalArguments().size();
  if (count < fewest || count > most) {
    return wrong(fewest == most
                     ? "takes " + std::to_string(fewest) + " arguments, not " +
                           std::to_string(count)
                     : "takes " + std::to_string(fewest) + " to " + std::to_string(most) +
                           " arguments, not " + std::to_string(count));
  }
  return std::nullopt;
}

}  // namespace tools
