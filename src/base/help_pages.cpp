#include "base/help_pages.h"

#include "base/html.h"

namespace base {

std::string helpPageOf(int topic) {
  return topic == 0 ? "index.html" : "topic" + std::to_string(topic) + ".html";
}

std::string helpMissingNotice(const std::string& file) {
  return "<h2>ヘルプ</h2><p>ヘルプのページ「" + htmlEscaped(file) +
         "」が見つかりませんでした。ゲームはこのまま続けられます。</p>";
}

std::string helpRefusedNotice(const std::string& file, const std::string& why) {
  return "<h2>ヘルプ</h2><p>ヘルプのページ「" + htmlEscaped(file) + "」を開けませんでした（" +
         htmlEscaped(why) + "）。ゲームはこのまま続けられます。</p>";
}

}  // namespace base
