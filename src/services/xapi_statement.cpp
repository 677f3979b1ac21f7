#include "services/xapi_statement.h"

#include <cstdio>
#include <ctime>

#include "answers/readable_text.h"
#include "base/text.h"
#include "services/curriculum_codes.h"
#include "services/name_uuid.h"

namespace services {

namespace {

// The namespace of the statement IDs the game makes (a UUID drawn once for the game).
const char* const statementNamespace = "6f1f5b8e-3c52-4c1e-9a57-2d7e4a0c9b13";

std::string withoutTrailingSlash(std::string s) {
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

std::string readable(const std::string& typed) {
  return base::toUtf8(answers::readableAnswer(base::fromUtf8(typed)));
}

}  // namespace

const char* const gameIri = "https://mirukadora.invalid";

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string isoDuration(int seconds) {
  return "PT" + std::to_string(seconds < 0 ? 0 : seconds) + "S";
}

std::string isoTimestamp(const std::string& when, const std::string& zone) {
  std::string t = when;
  if (t.size() > 10) t[10] = 'T';
  return t + zone;
}

std::string localZoneAt(const std::string& when) {
  std::tm local{};
  if (std::sscanf(when.c_str(), "%d-%d-%d %d:%d:%d", &local.tm_year, &local.tm_mon, &local.tm_mday,
                  &local.tm_hour, &local.tm_min, &local.tm_sec) != 6)
    return "Z";
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  local.tm_isdst = -1;
  const std::time_t at = std::mktime(&local);
  std::tm back{};
  localtime_r(&at, &back);
  const int offset = static_cast<int>(back.tm_gmtoff / 60) % (24 * 60);
  const int minutes = offset < 0 ? -offset : offset;
  const std::string hours = std::to_string(minutes / 60), rest = std::to_string(minutes % 60);
  return std::string(offset < 0 ? "-" : "+") + (hours.size() < 2 ? "0" : "") + hours + ":" +
         (rest.size() < 2 ? "0" : "") + rest;
}

std::string statementId(const std::string& adventure, int index, const std::string& when) {
  return nameUuid(statementNamespace, adventure + "/" + std::to_string(index) + "/" + when);
}

std::string xapiStatement(const LogRow& row, const std::string& actorName, const std::string& id,
                          const std::string& zone, const StatementPlace& place) {
  const std::string home = withoutTrailingSlash(place.homePage.empty() ? gameIri : place.homePage);
  const std::string game = gameIri;
  const std::string problem = home + "/" + row.problemFile + "#" + std::to_string(row.problem);
  const std::string name = row.problemText.empty()
                               ? row.problemFile + " 問題" + std::to_string(row.problem)
                               : row.problemText;
  std::string s = "{\"id\":" + jsonString(id);
  s += ",\"actor\":{\"objectType\":\"Agent\",\"account\":{\"homePage\":" + jsonString(home) +
       ",\"name\":" + jsonString(actorName) + "}}";
  s += ",\"verb\":{\"id\":\"http://adlnet.gov/expapi/verbs/answered\",\"display\":{\"ja-JP\":"
       "\"回答した\",\"en-US\":\"answered\"}}";
  s += ",\"object\":{\"objectType\":\"Activity\",\"id\":" + jsonString(problem) +
       ",\"definition\":{\"name\":{\"ja-JP\":" + jsonString(name) +
       "},\"type\":\"http://adlnet.gov/expapi/activities/cmi.interaction\","
       "\"interactionType\":\"fill-in\"}}";
  s += ",\"result\":{\"response\":" + jsonString(readable(row.typed)) +
       ",\"success\":" + (row.verdict == LogVerdict::right ? "true" : "false") +
       ",\"duration\":" + jsonString(isoDuration(row.seconds)) + "}";
  s += ",\"context\":{\"language\":\"ja-JP\",\"platform\":" + jsonString(place.platform);
  s += ",\"extensions\":{" + jsonString(game + "/extensions/level") + ":" +
       jsonString(difficultyName(row.difficulty)) + "," + jsonString(game + "/extensions/monster") +
       ":{\"number\":" + std::to_string(row.monster) + ",\"name\":" + jsonString(row.monsterName) +
       "}," + jsonString(game + "/extensions/verdict") + ":" +
       jsonString(verdictWord(row.verdict)) + "," + jsonString(game + "/extensions/attempt") + ":" +
       std::to_string(row.attempt) + "}";
  if (auto code = curriculumCode(row.difficulty, row.monsterName))
    s += ",\"contextActivities\":{\"category\":[{\"objectType\":\"Activity\",\"id\":" +
         jsonString(curriculumIri(*code)) + "}]}";
  s += "}";
  s += ",\"timestamp\":" + jsonString(isoTimestamp(row.when, zone)) + "}";
  return s;
}

}  // namespace services
