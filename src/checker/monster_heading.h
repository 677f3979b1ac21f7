// What a monster file is to a teacher: its difficulty (the folder MON11, MON12 or MON13), its
// monster number (MON<n>.DAT) and its topic, the first comment of the file ("# monster 1: 正負の数
// のたし算とひき算"), the same the battle names the monster by.
#pragma once

#include <filesystem>
#include <string>

namespace checker {

struct MonsterHeading {
  std::string difficulty;  // 初級, 中級, 上級, or empty for another folder
  int monster = 0;         // 0 when the file is not named MON<n>.DAT
  std::string topic;       // empty when the file names none
  // "初級 1 正負の数のたし算とひき算", or the file's name when it names no topic.
  std::string title(const std::string& file) const;
};

// Never throws: what cannot be read is left empty.
MonsterHeading monsterHeading(const std::filesystem::path& file);

}  // namespace checker
