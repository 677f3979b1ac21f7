#include "ui/picture_widget.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>

#include "ui/text_fit.h"

namespace ui {

QColor qtColour(base::Rgb colour) {
  return QColor((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

QFont qtFont(const base::Font& font) {
  // The windows name the two gothic faces of the Japanese desktop; these are their stand-ins.
  QString family = font.family == U"ＭＳ ゴシック" ? "IPAGothic" : "IPAPGothic";
  QFont out(family);
  out.setStyleHint(QFont::SansSerif);
  out.setPixelSize(base::fontPixels(font.points));
  out.setBold(font.bold);
  return out;
}

PictureWidget::PictureWidget(const base::Control& control, QWidget* parent)
    : QWidget(parent), control_(control) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::refresh() {
  const auto& picture = control_.picture;
  if (picture.revision() == revision_ && image_.width() == picture.width()) return;
  revision_ = picture.revision();
  image_ = QImage(picture.width(), picture.height(), QImage::Format_RGB32);
  const auto& pixels = picture.screen();
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      line[x] = 0xFF000000u | pixels[static_cast<std::size_t>(y * picture.width() + x)];
    }
  }
  update();
}

QFont PictureWidget::lineFont(const QString& line) const {
  return fitWidth(qtFont(control_.font), line, width());
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), qtColour(control_.picture.backColor()));
  painter.drawImage(0, 0, image_);
  const auto& lines = control_.picture.printedLines();
  if (!lines.empty()) {
    painter.setPen(qtColour(control_.foreColor));
    // Lines follow each other at the font's size, as the printed lines of a picture box do.
    int step = base::fontPixels(control_.font.points);
    int y = QFontMetrics(qtFont(control_.font)).ascent();
    for (const auto& line : lines) {
      QString text = QString::fromStdU32String(line);
      painter.setFont(lineFont(text));
      painter.drawText(0, y, text);
      y += step;
    }
  }
  if (control_.border) {
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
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
  if (control_.kind == base::ControlKind::line) {
    painter.setPen(qtColour(control_.borderColor));
    painter.drawLine(0, 0, width() - 1, height() - 1);
    return;
  }
  if (control_.ownBackColor) painter.fillRect(rect(), qtColour(control_.backColor));
  if (control_.border) {
    painter.setPen(qtColour(control_.borderColor));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace ui
