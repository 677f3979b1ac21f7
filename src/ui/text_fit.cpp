#include "ui/text_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <functional>

namespace ui {

namespace {

constexpr int narrowest = 60;  // per cent of the face's own width
constexpr int smallestPixels = 6;

// Tries the font narrowed step by step, then smaller at the narrowest, until `fits` holds.
QFont firstThatFits(const QFont& font, const std::function<bool(const QFont&)>& fits) {
  if (fits(font)) return font;
  QFont out = font;
  for (int stretch = 96; stretch >= narrowest; stretch -= 4) {
    out.setStretch(stretch);
    if (fits(out)) return out;
  }
  int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  while (pixels > smallestPixels) {
    out.setPixelSize(--pixels);
    if (fits(out)) return out;
  }
  return out;
}

}  // namespace

QFont fitWidth(const QFont& font, const QString& text, int width) {
  return firstThatFits(
      font, [&](const QFont& f) { return QFontMetricsF(f).horizontalAdvance(text) <= width; });
}

QFont fitBox(const QFont& font, const QString& text, QSize box) {
  return firstThatFits(font, [&](const QFont& f) {
    QRectF room(0, 0, box.width(), 1e6);
    return QFontMetricsF(f).boundingRect(room, Qt::TextWordWrap, text).height() <= box.height();
  });
}

}  // namespace ui
