#include "program/web_slots.h"

#include <emscripten.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "services/slot_transfer.h"
#include "shell/slot_moves.h"

EM_JS(void, pageOfferDownload, (const char* bytes, int size, const char* name),
      { Module.slots.download(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name)); });

namespace program {

void answerSlotRequests(web::WebWindows& windows, world::Game& game) {
  windows.onPageRequest([&game](const std::vector<std::string>& f) {
    if (f.size() >= 3 && f[2] == "export") {
      if (auto exported = shell::exportPickedSlot(game))
        pageOfferDownload(exported->bytes.data(), static_cast<int>(exported->bytes.size()),
                          exported->fileName.c_str());
    } else if (f.size() >= 5 && f[2] == "import") {
      const std::filesystem::path path = f[3];
      std::string why;
      auto bytes = base::readWholeFile(path, &why);
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
      shell::importIntoPickedSlot(game, bytes ? *bytes : std::string(), f[4]);
    }
  });
}

}  // namespace program
