#include "program/scale_setting.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <cstdio>

#include "ui/screen_scale.h"

namespace program {

namespace {

QSettings settings() {
  return QSettings("mirukadora", "mirukadora");
}

// The main window's inside at 1× (9660 × 7275 twips less its frame), and room for a title bar
// and a frame around it.
const QSize mainWindow(640, 460);
const QSize frame(16, 48);

}  // namespace

int startingScale(int requested) {
  int asked = requested;
  if (asked <= 0) {
    int kept = settings().value("window/scale", 0).toInt();
    if (kept >= 1 && kept <= ui::largestScale) asked = kept;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return asked >= 1 ? asked : 1;
  const QSize room = screen->availableGeometry().size();
  const int factor = ui::fittedScale(asked, mainWindow, frame, room);
  if (asked >= 1 && factor < asked) {
    std::fprintf(stderr,
                 "mirukadora: at %d times its size the game does not fit the screen's %dx%d; "
                 "it is shown at %d times\n",
                 asked, room.width(), room.height(), factor);
  }
  return factor;
}

void keepScale(int factor) {
  settings().setValue("window/scale", factor);
}

}  // namespace program
