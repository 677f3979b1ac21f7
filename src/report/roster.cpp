#include "report/roster.h"

#include <algorithm>

#include "base/files.h"

namespace report {

namespace {

// The records of a CSV text: commas separate, double quotes enclose (line ends too), two double
// quotes stand for one. Each record keeps the number of the line it begins on.
struct Record {
  int line = 0;
  std::vector<std::string> fields;
};

std::vector<Record> recordsOf(const std::string& text, std::string& error) {
  std::vector<Record> records;
  Record r{1, {""}};
  int line = 1;
  bool inQuotes = false, any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inQuotes) {
      if (c == '\n') ++line;
      if (c != '"') {
        r.fields.back() += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        r.fields.back() += '"';
        ++i;
      } else {
        inQuotes = false;
      }
      continue;
    }
    if (c == '"') {
      inQuotes = any = true;
    } else if (c == ',') {
      r.fields.emplace_back();
      any = true;
    } else if (c == '\n') {
      if (any) records.push_back(r);
      r = {++line, {""}};
      any = false;
    } else if (c != '\r') {
      r.fields.back() += c;
      any = true;
    }
  }
  if (inQuotes) error = std::to_string(r.line) + ": a quoted field is not closed";
  if (any) records.push_back(r);
  return records;
}

std::string joined(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + " " + b;
}

}  // namespace

const RosterPupil* Roster::find(const std::string& pupilId) const {
  if (pupilId.empty()) return nullptr;
  for (const RosterPupil& p : pupils)
    if (std::find(p.ids.begin(), p.ids.end(), pupilId) != p.ids.end()) return &p;
  return nullptr;
}

RosterRead parseRoster(const std::string& text, const std::string& shownName) {
  std::string body = text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
  std::string error;
  const std::vector<Record> records = recordsOf(body, error);
  if (!error.empty()) return {std::nullopt, shownName + ":" + error};
  if (records.empty()) return {std::nullopt, shownName + ":1: the file is empty"};
  const std::vector<std::string>& heads = records.front().fields;
  auto column = [&](const std::string& name) -> int {
    auto at = std::find(heads.begin(), heads.end(), name);
    return at == heads.end() ? -1 : static_cast<int>(at - heads.begin());
  };
  const int sourcedId = column("sourcedId"), identifier = column("identifier"),
            username = column("username"), family = column("familyName"),
            given = column("givenName"), kanaFamily = column("metadata.jp.kanaFamilyName"),
            kanaGiven = column("metadata.jp.kanaGivenName"), status = column("status"),
            enabled = column("enabledUser");
  for (const auto& [index, name] :
       {std::pair{sourcedId, "sourcedId"}, {family, "familyName"}, {given, "givenName"}})
    if (index < 0)
      return {std::nullopt, shownName + ":1: no column " + name + "; is it a OneRoster users.csv?"};
  Roster roster;
  for (std::size_t k = 1; k < records.size(); ++k) {
    const Record& r = records[k];
    if (r.fields.size() != heads.size())
      return {std::nullopt, shownName + ":" + std::to_string(r.line) + ": expected " +
                                std::to_string(heads.size()) + " fields, found " +
                                std::to_string(r.fields.size())};
    auto field = [&](int index) { return index < 0 ? std::string() : r.fields[index]; };
    if (field(status) == "tobedeleted" || field(enabled) == "false") continue;
    RosterPupil p;
    for (int index : {identifier, username, sourcedId})
      if (!field(index).empty()) p.ids.push_back(field(index));
    p.name = joined(field(family), field(given));
    p.kana = joined(field(kanaFamily), field(kanaGiven));
    roster.pupils.push_back(p);
  }
  return {roster, ""};
}

RosterRead readRoster(const std::filesystem::path& path) {
  std::string why;
  auto text = base::readWholeFile(path, &why);
  if (!text) return {std::nullopt, path.string() + ": cannot be read: " + why};
  return parseRoster(*text, path.string());
}

}  // namespace report
