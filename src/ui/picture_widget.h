// Widgets that draw the model's own pixels: picture boxes, shapes and lines.
#pragma once

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "base/form.h"

namespace ui {

QColor qtColour(base::Rgb colour);
// The one face every text of the game is set in.
inline constexpr char gameFace[] = "IPAGothic";
// The font at the size the screen scale gives it.
QFont qtFont(const base::Font& font);
// A frame one game pixel wide (scale screen pixels) along the inside of box.
void drawBorder(QPainter& painter, const QRect& box, const QColor& colour);

// Shows a picture box: the screen surface of its Picture, then its printed lines. The pixels are
// painted straight from the picture, and only where they changed.
class PictureWidget : public QWidget {
  Q_OBJECT
 public:
  PictureWidget(base::Control& control, QWidget* parent);
  // Asks for the parts of the picture that changed to be shown again; now: shows them at once,
  // with whatever refresh asked for before, without waiting for the event loop.
  void refresh(bool now = false);
  // Shows what refresh asked for now, without waiting for the event loop.
  void paintPending();
  // The font a printed line is drawn in: the box's own, narrowed when the line is wider.
  QFont lineFont(const QString& line) const;
  const std::vector<base::Text>& printedLines() const { return control_.picture.printedLines(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  base::Control& control_;
  // Asked for and not painted yet.
  QRegion pending_;
  base::Rgb shownForeColor_ = 0;
  bool shownBorder_ = false;
};

// A filled rectangle with a border, or a line.
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(const base::Control& control, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const base::Control& control_;
};

}  // namespace ui
