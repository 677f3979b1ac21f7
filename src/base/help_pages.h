// The help's pages as both front ends show them: the contents and one page a topic, in the game's
// HELP folder, and the notice shown in place of a page that cannot be shown.
#pragma once

#include <string>

namespace base {

// "index.html" for the contents (topic 0), "topic<n>.html" for a topic.
std::string helpPageOf(int topic);

// HTML (UTF-8) told in the help instead of a page that is not there, or that is there but cannot
// be read for the reason why; the game goes on.
std::string helpMissingNotice(const std::string& file);
std::string helpRefusedNotice(const std::string& file, const std::string& why);

}  // namespace base
