#include "program/scale_setting.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include "ui/screen_scale.h"

namespace program {

namespace {

QSettings settings() {
  return QSettings("mirukadora", "mirukadora");
}

}  // namespace

int startingScale(int requested) {
  if (requested > 0) return requested;
  int kept = settings().value("window/scale", 0).toInt();
  if (kept >= 1 && kept <= ui::largestScale) return kept;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  // The main window's inside at 1× (9660 × 7275 twips less its frame), and room for a title bar
  // and a frame around it.
  return ui::fittingScale(QSize(640, 460), QSize(16, 48), screen->availableGeometry().size());
}

void keepScale(int factor) {
  settings().setValue("window/scale", factor);
}

}  // namespace program
