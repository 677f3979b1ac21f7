#include "ui/screen_scale.h"

#include <QGuiApplication>
#include <QScreen>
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

int largestFittingScale(QSize window) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return largestScale;
  return fittingScale(window, QSize(16, 48), screen->availableGeometry().size());
}

int fittedScale(int asked, QSize window, QSize frame, QSize available) {
  const int fits = fittingScale(window, frame, available);
  return asked >= 1 ? std::min(asked, fits) : fits;
}

}  // namespace ui
