#include "ui/scaled_style.h"

#include <QApplication>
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
}

}  // namespace ui
