#include "report/xapi_export.h"

#include <filesystem>
#include <map>

namespace report {

std::vector<Statement> statementsOf(const std::vector<LogFile>& logs,
                                    const services::StatementPlace& place) {
  std::vector<Statement> out;
  std::map<std::string, int> counted;  // rows met so far of each adventure
  for (const LogFile& log : logs) {
    const std::string file = std::filesystem::path(log.path).stem().string();
    for (const services::LogRow& r : log.rows) {
      const std::string adventure = r.adventureId.empty() ? "log:" + log.path : r.adventureId;
      const std::string actor = !r.pupilId.empty()       ? r.pupilId
                                : !r.adventureId.empty() ? r.adventureId
                                                         : file;
      const std::string id = services::statementId(adventure, ++counted[adventure], r.when);
      out.push_back(
          {id, services::xapiStatement(r, actor, id, services::localZoneAt(r.when), place)});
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

}  // namespace report
