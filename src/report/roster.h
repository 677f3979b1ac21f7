// A class roster as a school's system exports it: the users.csv of OneRoster 1.2 with the Japan
// profile's kana columns (metadata.jp.kanaFamilyName, metadata.jp.kanaGivenName), read for the
// pupils' names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace report {

struct RosterPupil {
  std::vector<std::string> ids;  // what a pupil ID may be: identifier, username, sourcedId
  std::string name;              // 漢字: "山田 太郎"
  std::string kana;              // かな: "やまだ たろう"
};

struct Roster {
  std::vector<RosterPupil> pupils;
  // The roster pupil whose ID is pupilId, or nullptr.
  const RosterPupil* find(const std::string& pupilId) const;
};

// The roster in the text of a users.csv, or the error naming the line ("users.csv:1: no column
// familyName"). Users marked tobedeleted or not enabled are left out.
struct RosterRead {
  std::optional<Roster> roster;
  std::string error;
};
RosterRead parseRoster(const std::string& text, const std::string& shownName);
RosterRead readRoster(const std::filesystem::path& path);

}  // namespace report
