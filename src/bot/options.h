// The bot's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bot {

struct Options {
  int level = 2;        // 1 初級, 2 中級, 3 上級
  int problems = 5;     // the title screen's problem count, 1 (few) .. 9 (many)
  std::string dataDir;  // empty: a temporary copy of the program's data
  int slot = 1;
  double wrongRate = 0.1;
  unsigned long long seed = 1;
  bool help = false;
};

// The options, or a line that says what is wrong with them.
struct Parsed {
  Options options;
  std::string error;
};
Parsed parseOptions(const std::vector<std::string>& args);

extern const char* const usage;

}  // namespace bot
