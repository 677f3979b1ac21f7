#include "ui/scaled_style.h"

#include <QApplication>
#include <QPixmapCache>
#include <QStyleFactory>

#include "ui/screen_scale.h"

namespace ui {

ScaledStyle::ScaledStyle(const QString& base) : QProxyStyle(QStyleFactory::create(base)) {
  setObjectName("mirukadora-scaled");
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  return QProxyStyle::pixelMetric(metric, option, widget) * screenScale();
}

void useScaledStyle() {
  if (QApplication::style()->objectName() == "mirukadora-scaled") return;
  // The style the desktop gave the program stays underneath.
  QApplication::setStyle(new ScaledStyle(QApplication::style()->name()));
  // The style keeps the faces of the buttons it has drawn, each size and state apart, up to
  // 10 MiB by default: the keypad alone would fill a megabyte that nothing needs between two
  // paints. Drawing a face again costs less than keeping it.
  QPixmapCache::setCacheLimit(pixmapCacheKib);
}

}  // namespace ui
