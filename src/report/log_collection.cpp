#include "report/log_collection.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace report {

namespace fs = std::filesystem;

bool isLogName(const std::string& fileName) {
  std::string lower = fileName;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.size() >= 7 && lower.rfind("log", 0) == 0 &&
         lower.compare(lower.size() - 4, 4, ".csv") == 0;
}

Collected collectLogs(const std::vector<std::string>& given) {
  Collected c;
  for (const std::string& name : given) {
    std::error_code ec;
    if (!fs::is_directory(name, ec)) {
      if (!fs::exists(name, ec)) {
        c.error = name + ": cannot be read: no such file or folder";
        return c;
      }
      c.logs.push_back(name);
      continue;
    }
    std::vector<std::string> found;
    fs::recursive_directory_iterator walk(name, fs::directory_options::skip_permission_denied, ec);
    for (auto end = fs::recursive_directory_iterator(); !ec && walk != end; walk.increment(ec))
      if (walk->is_regular_file(ec) && isLogName(walk->path().filename().string()))
        found.push_back(walk->path().string());
    if (ec) {
      c.error = name + ": the folder cannot be read: " + ec.message();
      return c;
    }
    std::sort(found.begin(), found.end());
    c.logs.insert(c.logs.end(), found.begin(), found.end());
  }
  return c;
}

}  // namespace report
