// The game's icon reads each picture only when the desktop asks for its size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "ui/lazy_icon.h"

namespace {

void writePicture(const QString& file, int side, QColor colour) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(file, "PNG"));
}

TEST(LazyIconTest, EachSizeIsReadWhenAskedForAndTheNearestLargerServesBetween) {
  QTemporaryDir dir;
  const QString small = dir.filePath("icon16.png"), large = dir.filePath("icon64.png");
  writePicture(small, 16, Qt::red);
  const QIcon icon = ui::lazyIcon({{16, small}, {64, large}});
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(64, 64)}));
  // The large picture is made only after the icon: it is read when first asked for.
  writePicture(large, 64, Qt::blue);
  EXPECT_EQ(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
  const QPixmap between = icon.pixmap(32);
  EXPECT_EQ(between.size(), QSize(32, 32));
  EXPECT_EQ(between.toImage().pixelColor(16, 16), QColor(Qt::blue));
  EXPECT_EQ(icon.pixmap(128).toImage().pixelColor(8, 8), QColor(Qt::blue));
}

}  // namespace
