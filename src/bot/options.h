// The bot's command line.
#pragma once

#include <string>
#include <vector>

namespace bot {

struct Options {
  int level = 2;        // 1 初級, 2 中級, 3 上級
  int problems = 5;     // the title screen's problem count, 1 (few) .. 9 (many)
  std::string dataDir;  // --data; empty: a temporary copy of the program's data
  int slot = 1;
  double wrongRate = 0.1;
  unsigned long long seed = 1;
  // A simulated pupil answers instead of the wrong rate (see pupil_model.h); its knowledge is
  // read from and kept in pupilState when one is named, so that it plays several adventures.
  bool pupilModel = false;
  std::string pupilState;
  // A new adventure reviews missed problems.
  bool review = false;
  std::string classFile;          // --class: the teacher's class setting to play under
  std::string pupilNumber = "1";  // --pupil-number: the 出席番号 typed when the class asks for it
};

// The options; or the help or the version, to print and end with status 0 (answer); or a line
// that says what is wrong with them, to end with status 2 (error).
struct Parsed {
  Options options;
  std::string answer;
  std::string error;
};
Parsed parseOptions(const std::vector<std::string>& args);

}  // namespace bot
