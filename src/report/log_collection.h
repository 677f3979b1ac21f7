// The logs a teacher points the report at: files as given, and in every folder given (and the
// folders inside it) each LOG*.CSV, such as LOG1.CSV and the kept LOG1-20260401-100509.CSV.
#pragma once

#include <string>
#include <vector>

namespace report {

struct Collected {
  std::vector<std::string> logs;  // files first as given, a folder's in the order of their paths
  std::string error;              // "NAME: no such file or folder"
};
Collected collectLogs(const std::vector<std::string>& given);

// Whether a file's name is a learning log's: LOG, anything, .CSV, in any case.
bool isLogName(const std::string& fileName);

}  // namespace report
