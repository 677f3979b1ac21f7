// A picture box on the screen: what the window shows after drawings in parts of it, after a new
// picture and after a repaint, pixel for pixel as the picture's screen surface.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "base/control_table.h"
#include "base/picture.h"
#include "ui/picture_widget.h"

namespace {

using base::Picture;
using base::RasterOp;
using base::Rgb;

struct Shown {
  Shown() {
    window.setFixedSize(80, 60);
    widget = new ui::PictureWidget(box, &window);
    widget->setGeometry(10, 5, 40, 30);
    window.show();
    widget->refresh();
    settle();
  }
  static void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  // The window's pixels as the screen has them, not painted afresh.
  QImage onScreen() {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  }
  // The first pixel where the screen and the picture differ, or "" when none does.
  std::string firstDifference() {
    QImage shown = onScreen();
    const Picture& p = box.picture;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        QRgb seen = shown.pixel(10 + x, 5 + y) & 0xFFFFFF;
        if (seen != p.screenPixel(x, y))
          return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(seen) +
                 " instead of " + std::to_string(p.screenPixel(x, y));
      }
    return "";
  }

  base::Control box = base::pictureBox("mapw", 0, 0, 40 * 15, 30 * 15, 0x102030);
  QWidget window;
  ui::PictureWidget* widget = nullptr;
};

Picture stripes(int width, int height) {
  Picture p(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.setPixel(x, y, static_cast<Rgb>(x * 0x0A0503 + y * 0x050A11) & 0xFFFFFF);
  p.repaint();
  return p;
}

TEST(PictureWidgetTest, DrawingsInPartsOfThePictureShowAsTheScreenSurfaceHasThem) {
  Shown s;
  EXPECT_EQ(s.firstDifference(), "") << "the new picture";

  const Picture sheet = stripes(16, 16);
  auto& p = s.box.picture;
  p.setKeep(false);
  p.blit(4, 4, 8, 8, sheet, 2, 3, RasterOp::copy);
  p.blit(30, 20, 16, 16, sheet, 0, 0, RasterOp::xorOp);  // over the box's right and bottom edge
  s.widget->refresh();
  s.widget->paintPending();
  EXPECT_EQ(s.firstDifference(), "") << "two changed corners";

  p.setKeep(true);
  p.fillRect(0, 0, 39, 29, 0xFFFFFF);
  s.widget->refresh();
  s.settle();
  EXPECT_EQ(s.firstDifference(), "") << "the kept image shows only after the repaint";
  p.repaint();
  s.widget->refresh();
  s.settle();
  EXPECT_EQ(s.firstDifference(), "") << "after the repaint";

  // A picture given new pixels (the map box loaded again) is shown from its own new buffer.
  p = stripes(40, 30);
  s.widget->refresh();
  s.settle();
  EXPECT_EQ(s.firstDifference(), "") << "a new picture";
  s.widget->repaint();  // a repaint of the window without a change of the picture
  EXPECT_EQ(s.firstDifference(), "") << "painted again";
}

}  // namespace
