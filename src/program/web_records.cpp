#include "program/web_records.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "services/class_setting.h"
#include "services/learning_log.h"
#include "services/xapi_records.h"

namespace {

EM_JS(void, queueStatement, (const char* id, const char* json, const char* store),
      { Module.queueStatement(UTF8ToString(id), UTF8ToString(json), UTF8ToString(store)); });

services::StatementPlace place() {
  const auto& setting = services::classSetting();
  return {setting ? setting->homePage : "", std::string("ミルカドラ ") + MIRUKADORA_VERSION};
}

}  // namespace

namespace program {

void startWebRecords() {
  std::error_code error;
  if (std::filesystem::exists("/class.ini", error)) services::useClassSettingFile("/class.ini");
  services::whenAnswerLogged([](const std::filesystem::path& log, const services::LogRow& row) {
    const auto& setting = services::classSetting();
    if (!setting || setting->recordStore.empty()) return;
    const services::Statement s = services::statementOfNewRow(log, row, place());
    queueStatement(s.id.c_str(), s.json.c_str(), setting->recordStore.c_str());
  });
}

}  // namespace program

// Every statement of the slots' logs as a JSON array, for the page's download; the page frees it.
extern "C" EMSCRIPTEN_KEEPALIVE char* mirukadoraStatements() {
  const std::string json =
      services::statementsJson(services::statementsOf(services::logsOfFolder("/saves"), place()));
  char* copy = static_cast<char*>(std::malloc(json.size() + 1));
  if (copy) std::memcpy(copy, json.c_str(), json.size() + 1);
  return copy;
}
