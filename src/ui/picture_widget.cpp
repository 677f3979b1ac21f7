#include "ui/picture_widget.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/screen_scale.h"
#include "ui/text_fit.h"

namespace ui {

QColor qtColour(base::Rgb colour) {
  return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

QFont qtFont(const base::Font& font) {
  // The windows name the two gothic faces of the Japanese desktop, the fixed one and the
  // proportional one; both are set in the fixed IPA Gothic, which the desktop loads for Japanese
  // anyway, so that the game holds one face, not two (the store's columns need the fixed one).
  QFont out(gameFace);
  out.setStyleHint(QFont::SansSerif);
  out.setPixelSize(base::fontPixels(font.points) * screenScale());
  out.setBold(font.bold);
  return out;
}

void drawBorder(QPainter& painter, const QRect& box, const QColor& colour) {
  const int thick = screenScale();
  painter.fillRect(QRect(box.left(), box.top(), box.width(), thick), colour);
  painter.fillRect(QRect(box.left(), box.bottom() - thick + 1, box.width(), thick), colour);
  painter.fillRect(QRect(box.left(), box.top(), thick, box.height()), colour);
  painter.fillRect(QRect(box.right() - thick + 1, box.top(), thick, box.height()), colour);
}

PictureWidget::PictureWidget(base::Control& control, QWidget* parent)
    : QWidget(parent), control_(control) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::refresh(bool now) {
  base::PixelRect changed = control_.picture.takeChanged();
  // The printed lines' colour and the border are the box's own: a change shows all over.
  if (control_.foreColor != shownForeColor_ || control_.border != shownBorder_) {
    shownForeColor_ = control_.foreColor;
    shownBorder_ = control_.border;
    changed = base::PixelRect{0, 0, width(), height()};
  }
  // A hidden box is painted whole when it shows again.
  if (!isVisible()) return;
  if (!changed.empty()) {
    // Painting is clipped to the area, so the border and the printed lines over it come out as in
    // a whole repaint.
    const int scale = screenScale();
    QRect area(changed.x * scale, changed.y * scale, changed.width * scale, changed.height * scale);
    pending_ += area;
    if (!now) update(area);
  }
  if (now) paintPending();
}

void PictureWidget::paintPending() {
  if (!pending_.isEmpty()) repaint(pending_);
}

QFont PictureWidget::lineFont(const QString& line) const {
  return fitWidth(qtFont(control_.font), line, width());
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  pending_ -= event->region();
  const auto& picture = control_.picture;
  QPainter painter(this);
  const QRect area = event->rect();
  const int scale = screenScale();
  // The back colour shows where the picture has no pixels (none at all, or past its edge).
  const QRect covered(0, 0, picture.width() * scale, picture.height() * scale);
  if (picture.screen().empty() || !covered.contains(area))
    painter.fillRect(area, qtColour(picture.backColor()));
  if (!picture.screen().empty()) {
    // A view of the picture's own pixels, made at each paint: the picture may have been given
    // new pixels since the last one. The pixels are 0x00RRGGBB, which the 32-bit RGB format reads
    // as it is, without the alpha byte. Each becomes a square of scale × scale screen pixels
    // (the painter scales without smoothing), so that the art stays crisp.
    QImage pixels(reinterpret_cast<const uchar*>(picture.screen().data()), picture.width(),
                  picture.height(), picture.width() * 4, QImage::Format_RGB32);
    QRect needed(QPoint(area.left() / scale, area.top() / scale),
                 QPoint(area.right() / scale, area.bottom() / scale));
    QRect shown = needed & pixels.rect();
    if (!shown.isEmpty()) {
      painter.drawImage(QRect(shown.topLeft() * scale, shown.size() * scale), pixels, shown);
    }
  }
  const auto& lines = control_.picture.printedLines();
  if (!lines.empty()) {
    painter.setPen(qtColour(control_.foreColor));
    // Lines follow each other at the font's size, as the printed lines of a picture box do.
    int step = base::fontPixels(control_.font.points) * scale;
    int y = QFontMetrics(qtFont(control_.font)).ascent();
    for (const auto& line : lines) {
      QString text = QString::fromStdU32String(line);
      painter.setFont(lineFont(text));
      painter.drawText(0, y, text);
      y += step;
    }
  }
  if (control_.border) drawBorder(painter, rect(), QColor(0x40, 0x40, 0x40));
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
}

ShapeWidget::ShapeWidget(const base::Control& control, QWidget* parent)
    : QWidget(parent), control_(control) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int scale = screenScale();
  if (control_.kind == base::ControlKind::line) {
    // A line across or down is one game pixel thick, whatever the scale.
    if (width() <= scale || height() <= scale) {
      painter.fillRect(rect(), qtColour(control_.borderColor));
    } else {
      painter.setPen(QPen(qtColour(control_.borderColor), scale));
      painter.drawLine(0, 0, width() - 1, height() - 1);
    }
    return;
  }
  if (control_.ownBackColor) painter.fillRect(rect(), qtColour(control_.backColor));
  if (control_.border) drawBorder(painter, rect(), qtColour(control_.borderColor));
}

}  // namespace ui
