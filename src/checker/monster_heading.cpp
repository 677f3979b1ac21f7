#include "checker/monster_heading.h"

#include <regex>

#include "base/data_error.h"
#include "base/records.h"
#include "services/learning_log.h"

namespace checker {

namespace fs = std::filesystem;

std::string MonsterHeading::title(const std::string& file) const {
  if (topic.empty()) return file;
  std::string out = difficulty;
  if (monster > 0) out += (out.empty() ? "" : " ") + std::to_string(monster);
  if (!topic.empty()) out += (out.empty() ? "" : " ") + topic;
  return out;
}

MonsterHeading monsterHeading(const fs::path& file) {
  MonsterHeading h;
  static const std::regex fileName("MON([0-9]{1,4})\\.DAT", std::regex::icase);
  static const std::regex folderName("MON1([123])", std::regex::icase);
  std::smatch m;
  const std::string name = file.filename().string();
  if (std::regex_match(name, m, fileName)) h.monster = std::stoi(m[1].str());
  const std::string folder = file.parent_path().filename().string();
  if (std::regex_match(folder, m, folderName))
    h.difficulty = services::difficultyName(m[1].str()[0] - '0');
  // The topic is the text after the colon of the first comment that has one, before the first
  // problem.
  try {
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    base::RecordReader in = base::RecordReader::open(dir, name);
    while (!in.atEnd() && h.topic.empty()) {
      const base::Text line = in.readLine();
      if (line.empty() || line[0] != U'#') break;
      const auto colon = line.find(U':');
      if (colon == base::Text::npos) continue;
      const auto from = line.find_first_not_of(U' ', colon + 1);
      if (from != base::Text::npos) h.topic = base::toUtf8(line.substr(from));
    }
  } catch (const base::DataError&) {
  }
  return h;
}

}  // namespace checker
