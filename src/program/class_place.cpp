#include "program/class_place.h"

#include <QStandardPaths>

#include "services/class_setting.h"

namespace program {

std::filesystem::path classSettingFile(const std::filesystem::path& given) {
  if (!given.empty()) return given;
  const QString found =
      QStandardPaths::locate(QStandardPaths::ConfigLocation, "mirukadora/class.ini");
  return found.isEmpty() ? std::filesystem::path() : std::filesystem::path(found.toStdString());
}

void useClassSetting(const std::filesystem::path& given) {
  const std::filesystem::path file = classSettingFile(given);
  if (!file.empty()) services::useClassSettingFile(file);
}

}  // namespace program
