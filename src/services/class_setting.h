// The teacher's class setting, class.ini: which class the pupils belong to, whether a new game asks
// for the pupil's 出席番号, the school's home page and record store, and whether the review is on.
// The platform finds the file (a --class option, a configuration folder, beside the page); this
// room reads it and holds it for the adventure.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct ClassSetting {
  std::string classCode;    // class: "2-3"
  bool askPupilId = false;  // pupil_id = ask: a new game asks for the 出席番号
  std::string homePage;     // home_page: the school's home page, the records' account home
  std::string recordStore;  // record_store: the statements URL of the school's record store
  bool review = false;      // review = on
};

// A class.ini as read: the setting, or the error that kept it out ("class.ini:3: review takes
// on or off, not yes"); and a warning for every key the game does not know.
struct ClassSettingRead {
  std::optional<ClassSetting> setting;
  std::string error;
  std::vector<std::string> warnings;
};

// The text of a class.ini; shownName names it in the messages.
ClassSettingRead parseClassSetting(const std::string& text, const std::string& shownName);
// The file at path; one that cannot be read is an error.
ClassSettingRead readClassSetting(const std::filesystem::path& path);

// Reads the file at path and holds its setting for the game; the warnings and an error go to
// stderr, and with an error the game goes on without a class setting.
void useClassSettingFile(const std::filesystem::path& path);
// The setting the game plays with: nothing until one was read, or after one was refused.
const std::optional<ClassSetting>& classSetting();
void setClassSetting(std::optional<ClassSetting> setting);

// The pupil ID of a 出席番号 in the class: "2-3-17" ("17" without a class code).
std::string pupilIdOf(const ClassSetting& setting, const std::string& number);

}  // namespace services
