// The desktop's style with its measures (frames, indicators, scroll bar arrows, margins) times the
// screen scale, so that at 2× an option button's circle and a scroll bar's arrow grow with the
// texts around them and the window keeps the layout it has at 1×.
#pragma once

#include <QProxyStyle>

namespace ui {

class ScaledStyle : public QProxyStyle {
 public:
  explicit ScaledStyle(const QString& base);
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  // A scroll bar is drawn at 1× and magnified, so that its arrows grow with its buttons: the
  // desktop's style draws them at one size, whatever the button.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;

 private:
  mutable bool atOneTime_ = false;
};

// What the style may keep of the buttons it has drawn, in KiB.
constexpr int pixmapCacheKib = 0;

// Gives the application the scaled style, once, and bounds what it keeps of its drawing.
void useScaledStyle();

}  // namespace ui
