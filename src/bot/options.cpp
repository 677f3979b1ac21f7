#include "bot/options.h"

#include <CLI/CLI.hpp>

namespace bot {

namespace {

constexpr const char* name = "mirukadora-bot";

const char* const description =
    "Plays ミルカドラ from the title screen to the ending, as a player would, and prints what it\n"
    "took. Ends with status 1 when the world cannot be finished, 2 after a wrong command line.";

// A whole number from low to high, or the text that says what the option takes.
CLI::Validator wholeNumber(long long low, long long high, const std::string& takes) {
  return CLI::Validator(
      [low, high, takes](std::string& value) -> std::string {
        char* end = nullptr;
        long long v = value.empty() ? 0 : std::strtoll(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || v < low || v > high)
          return "takes " + takes + ", not " + value;
        return "";
      },
      "");
}

}  // namespace

Parsed parseOptions(const std::vector<std::string>& args) {
  Parsed p;
  Options& o = p.options;
  CLI::App line(description, name);
  line.set_help_flag("-h,--help", "show this help");
  line.set_version_flag("--version", std::string(name) + " " + MIRUKADORA_VERSION,
                        "show the version");
  std::string level = "中級";
  line.add_option("--level", level, "初級, 中級, 上級 or 1..3 (default 中級)")
      ->type_name("L")
      ->check(CLI::Validator(
          [](std::string& v) -> std::string {
            return v == "初級" || v == "1" || v == "中級" || v == "2" || v == "上級" || v == "3"
                       ? ""
                       : "takes 初級, 中級, 上級 or 1..3, not " + v;
          },
          ""));
  line.add_option("--problems", o.problems,
                  "the title screen's problem count, 1 (few) to 9 (many) (default 5)")
      ->type_name("N")
      ->check(wholeNumber(1, 9, "1..9"));
  line.add_option("--data", o.dataDir,
                  "play on the game's data in DIR, saving into its DATA1\n(default: a "
                  "temporary copy of the program's data,\nso that no shipped slot is written)")
      ->type_name("DIR");
  line.add_option("--slot", o.slot, "the save slot, 1..8 (default 1)")
      ->type_name("K")
      ->check(wholeNumber(1, 8, "1..8"));
  line.add_option("--wrong-rate", o.wrongRate,
                  "how often it answers wrong on purpose, 0..1 (default 0.1)")
      ->type_name("R")
      ->check(CLI::Validator(
          [](std::string& v) -> std::string {
            char* end = nullptr;
            double r = v.empty() ? -1.0 : std::strtod(v.c_str(), &end);
            return v.empty() || *end != '\0' || !(r >= 0.0 && r <= 1.0)
                       ? "takes a number from 0 to 1, not " + v
                       : "";
          },
          ""));
  line.add_option("--seed", o.seed, "the dice (default 1)")
      ->type_name("N")
      ->check(wholeNumber(0, 1LL << 62, "a whole number"));
  line.add_flag("--pupil-model", o.pupilModel,
                "answer as a simulated pupil, who learns a topic from\nthe right answers "
                "shown after its mistakes and forgets\nit unseen, instead of at the wrong rate");
  line.add_option("--pupil-state", o.pupilState,
                  "read the simulated pupil from FILE when it exists,\nand keep it there at the "
                  "end, so that one pupil\nplays several adventures")
      ->type_name("FILE");
  line.add_flag("--review", o.review,
                "begin the adventure with review: problems answered\nwrong come back");
  line.add_option("--class", o.classFile,
                  "play under the teacher's class setting in FILE (class.ini)")
      ->type_name("FILE");
  line.add_option("--pupil-number", o.pupilNumber,
                  "the 出席番号 it types when the class setting asks for it (default 1)")
      ->type_name("N")
      ->check(wholeNumber(1, 99, "1..99"));
  try {
    // The parser takes the arguments last first.
    line.parse(std::vector<std::string>(args.rbegin(), args.rend()));
  } catch (const CLI::CallForHelp&) {
    p.answer = line.help();
    return p;
  } catch (const CLI::CallForVersion& version) {
    p.answer = std::string(version.what()) + "\n";
    return p;
  } catch (const CLI::ParseError& wrong) {
    p.error = wrong.what();
    return p;
  }
  o.level = level == "初級" || level == "1" ? 1 : level == "中級" || level == "2" ? 2 : 3;
  return p;
}

}  // namespace bot
