#include "ui/scaled_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include "ui/screen_scale.h"

namespace ui {

ScaledStyle::ScaledStyle(const QString& base) : QProxyStyle(QStyleFactory::create(base)) {
  setObjectName("mirukadora-scaled");
}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  const int base = QProxyStyle::pixelMetric(metric, option, widget);
  return atOneTime_ ? base : base * screenScale();
}

void ScaledStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
  const int scale = screenScale();
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || scale == 1 || !slider || atOneTime_)
    return QProxyStyle::drawComplexControl(control, option, painter, widget);
  QStyleOptionSlider small = *slider;
  small.rect = QRect(slider->rect.topLeft() / scale, slider->rect.size() / scale);
  painter->save();
  painter->scale(scale, scale);
  atOneTime_ = true;
  QProxyStyle::drawComplexControl(control, &small, painter, widget);
  atOneTime_ = false;
  painter->restore();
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
