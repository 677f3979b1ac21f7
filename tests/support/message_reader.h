// Reading the message window as a player does: page after page with PUSH until it closes.
#pragma once

#include <vector>

#include "base/form.h"
#include "base/text.h"

namespace testing_support {

// Pushes through the open message window and returns all it printed, its lines joined into one
// text, so that a test does not depend on where the lines break.
inline base::Text readWholeMessage(base::Form& textw) {
  base::Text all;
  std::vector<base::Text> before;
  for (int pushes = 0; textw.isOpen() && pushes < 20; ++pushes) {
    const auto& lines = textw["mado"].picture.printedLines();
    // A page either goes below the last one or, when the box is full, starts it afresh.
    bool below =
        lines.size() >= before.size() && !before.empty() && lines.front() == before.front();
    for (std::size_t i = below ? before.size() : 0; i < lines.size(); ++i) all += lines[i];
    before = lines;
    textw.userClick("push");
  }
  return all;
}

}  // namespace testing_support
