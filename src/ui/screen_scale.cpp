/*
 * Holds the one scale factor shared by all windows.
 */
#include "ui/screen_scale.h"

#include <algorithm>

namespace ui {

namespace {
int current = 1;
}

int screenScale() {
  return current;
}

void setScreenScale(int factor) {
  current = std::clamp(factor, 1, largestScale);
}

int fittingScale(QSize window, QSize frame, QSize available) {
  for (int factor = largestScale; factor > 1; --factor) {
    // The frame is not magnified: 400 wide with a frame of 8 needs 808 at factor 2.
    QSize needed = window * factor + frame;
    if (needed.width() <= available.width() && needed.height() <= available.height()) return factor;
  }
  return 1;
}

}  // namespace ui
