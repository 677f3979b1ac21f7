#include "services/xapi_records.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace services {

namespace {

std::string actorOf(const LogRow& r, const std::string& file) {
  return !r.pupilId.empty() ? r.pupilId : !r.adventureId.empty() ? r.adventureId : file;
}

std::string adventureOf(const LogRow& r, const std::string& path) {
  return r.adventureId.empty() ? "log:" + path : r.adventureId;
}

}  // namespace

std::vector<Statement> statementsOf(const std::vector<LogFile>& logs, const StatementPlace& place) {
  std::vector<Statement> out;
  std::map<std::string, int> counted;  // rows met so far of each adventure
  for (const LogFile& log : logs) {
    const std::string file = std::filesystem::path(log.path).stem().string();
    for (const LogRow& r : log.rows) {
      const std::string adventure = adventureOf(r, log.path);
      const std::string id = statementId(adventure, ++counted[adventure], r.when);
      out.push_back({id, xapiStatement(r, actorOf(r, file), id, localZoneAt(r.when), place)});
    }
  }
  return out;
}

std::string statementsJson(const std::vector<Statement>& statements) {
  std::string json = "[";
  for (std::size_t i = 0; i < statements.size(); ++i)
    json += (i ? ",\n" : "\n") + statements[i].json;
  return json + "\n]\n";
}

Statement statementOfNewRow(const std::filesystem::path& log, const LogRow& row,
                            const StatementPlace& place) {
  const LogContent content = readLog(log);
  int index = 0;
  for (const LogRow& r : content.rows) index += r.adventureId == row.adventureId;
  const std::string id = statementId(adventureOf(row, log.string()), std::max(index, 1), row.when);
  return {id,
          xapiStatement(row, actorOf(row, log.stem().string()), id, localZoneAt(row.when), place)};
}

std::vector<LogFile> logsOfFolder(const std::filesystem::path& folder) {
  std::vector<LogFile> logs;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::string name = entry.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.size() >= 7 && name.rfind("log", 0) == 0 &&
        name.compare(name.size() - 4, 4, ".csv") == 0)
      logs.push_back({entry.path().string(), readLog(entry.path()).rows});
  }
  std::sort(logs.begin(), logs.end(),
            [](const LogFile& a, const LogFile& b) { return a.path < b.path; });
  return logs;
}

}  // namespace services
