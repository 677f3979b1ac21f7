// Where the desktop finds the teacher's class setting: the file given with --class, else the first
// mirukadora/class.ini of the configuration folders (the user's ~/.config before the machine's
// /etc/xdg, so a school sets a whole machine and a user may set his own).
#pragma once

#include <filesystem>

namespace program {

// The class.ini to read, or an empty path when there is none.
std::filesystem::path classSettingFile(const std::filesystem::path& given);
// Reads it, when there is one, for the game: a setting that cannot be read is told on stderr, and
// the game starts without it.
void useClassSetting(const std::filesystem::path& given);

}  // namespace program
