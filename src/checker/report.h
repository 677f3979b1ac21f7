// The checker's words: one line a finding, the summary, and the same as JSON for scripts.
#pragma once

#include <string>
#include <vector>

#include "checker/file_check.h"

namespace checker {

struct Tally {
  int files = 0, problems = 0, wrong = 0, notProved = 0, notes = 0;
};
Tally tally(const std::vector<FileReport>& reports);

// "data/MON13/MON7.DAT line 12: まちがい：… / wrong: …"
std::string findingLine(const std::string& file, const Finding& finding);

// Every finding line of every file, then the summary line.
std::string textReport(const std::vector<FileReport>& reports);
std::string summaryLine(const Tally& t);

std::string jsonReport(const std::vector<FileReport>& reports);

// A UTF-8 text as a JSON string, quotes included.
std::string jsonString(const std::string& s);

}  // namespace checker
