#include "services/class_setting.h"

#include <cctype>
#include <iostream>

#include "base/files.h"

namespace services {

namespace {

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// A class code is what a school writes on a door: digits, letters and hyphens ("2-3", "1A").
bool isClassCode(const std::string& s) {
  if (s.empty() || s.size() > 16) return false;
  for (unsigned char c : s)
    if (!(std::isalnum(c) || c == '-')) return false;
  return true;
}

bool isWebAddress(const std::string& s) {
  return (s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0) && s.size() > 8 &&
         s.find_first_of(" \t\"<>") == std::string::npos;
}

std::optional<ClassSetting>& held() {
  static std::optional<ClassSetting> setting;
  return setting;
}

}  // namespace

ClassSettingRead parseClassSetting(const std::string& text, const std::string& shownName) {
  ClassSettingRead read;
  ClassSetting s;
  std::size_t start = 0;
  int lineNo = 0;
  auto refuse = [&](const std::string& why) {
    read.error = shownName + ":" + std::to_string(lineNo) + ": " + why;
    read.setting.reset();
    return read;
  };
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (lineNo == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) return refuse("expected key = value, found \"" + line + "\"");
    const std::string key = trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    if (key == "class") {
      if (!isClassCode(value))
        return refuse("class takes a class code of digits, letters and hyphens (2-3), not \"" +
                      value + "\"");
      s.classCode = value;
    } else if (key == "pupil_id") {
      if (value != "ask") return refuse("pupil_id takes ask, not \"" + value + "\"");
      s.askPupilId = true;
    } else if (key == "home_page" || key == "record_store") {
      if (!isWebAddress(value))
        return refuse(key + " takes a web address (https://...), not \"" + value + "\"");
      (key == "home_page" ? s.homePage : s.recordStore) = value;
    } else if (key == "review") {
      if (value != "on" && value != "off")
        return refuse("review takes on or off, not \"" + value + "\"");
      s.review = value == "on";
    } else {
      read.warnings.push_back(shownName + ":" + std::to_string(lineNo) + ": the key \"" + key +
                              "\" is not known and is left alone");
    }
  }
  read.setting = s;
  return read;
}

ClassSettingRead readClassSetting(const std::filesystem::path& path) {
  std::string why;
  auto text = base::readWholeFile(path, &why);
  if (!text) return {std::nullopt, path.string() + ": cannot be read: " + why, {}};
  return parseClassSetting(*text, path.string());
}

void useClassSettingFile(const std::filesystem::path& path) {
  ClassSettingRead read = readClassSetting(path);
  for (const auto& w : read.warnings) std::cerr << "mirukadora: warning: " << w << "\n";
  if (!read.error.empty())
    std::cerr << "mirukadora: warning: " << read.error
              << "; the game starts without the class setting\n";
  setClassSetting(read.setting);
}

const std::optional<ClassSetting>& classSetting() {
  return held();
}

void setClassSetting(std::optional<ClassSetting> setting) {
  held() = std::move(setting);
}

std::string pupilIdOf(const ClassSetting& setting, const std::string& number) {
  return setting.classCode.empty() ? number : setting.classCode + "-" + number;
}

}  // namespace services
