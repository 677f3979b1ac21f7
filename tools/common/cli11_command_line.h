// A tool's command line read with CLI11, with the manners of every program of the game: --help on
// standard output and status 0, --version, and a wrong option or a missing argument named on
// standard error with status 2.
#pragma once

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

namespace tools {

// Adds --version to line and reads argv. Returns the status to end with at once, or nullopt when
// the tool goes on with the values line has filled in.
inline std::optional<int> readCommandLine(CLI::App& line, int argc, char** argv) {
  const std::string name = line.get_name();
  line.set_help_flag("-h,--help", "show this help");
  line.set_version_flag("--version", name + " " + MIRUKADORA_VERSION, "show the version");
  try {
    line.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << line.help();
    return 0;
  } catch (const CLI::CallForVersion& version) {
    std::cout << version.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& wrong) {
    std::cerr << name << ": " << wrong.what() << "\nTry '" << name << " --help'.\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace tools
