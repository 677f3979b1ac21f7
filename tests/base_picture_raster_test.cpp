// Block transfers and filled rectangles against a plain pixel-by-pixel drawing of the same thing,
// for every raster operation and every way a rectangle can stick out of either picture; and the
// region a window must show again after drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/picture.h"

namespace {

using base::Picture;
using base::PixelRect;
using base::RasterOp;
using base::Rgb;

// Every pixel different, and every bit pattern mixed, so that a pixel from the wrong place, a
// wrong operation or a missed pixel shows.
Picture patterned(int width, int height, Rgb seed) {
  Picture p(width, height, 0);
  for (bool keep : {true, false}) {
    p.setKeep(keep);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        p.setPixel(x, y,
                   (seed * 2654435761u + static_cast<Rgb>(y * 977 + x * 131 + keep)) & 0xFFFFFF);
  }
  return p;
}

// The transfer as it is meant: each pixel checked against both pictures, one after the other.
void blitByPixels(Picture& out, int dx, int dy, int w, int h, const Picture& in, int sx, int sy,
                  RasterOp op) {
  for (int row = 0; row < h; ++row) {
    for (int col = 0; col < w; ++col) {
      int tx = dx + col, ty = dy + row, fx = sx + col, fy = sy + row;
      if (tx < 0 || ty < 0 || tx >= out.width() || ty >= out.height()) continue;
      if (fx < 0 || fy < 0 || fx >= in.width() || fy >= in.height()) continue;
      Rgb s = in.keptPixel(fx, fy), d = out.pixel(tx, ty);
      out.setPixel(tx, ty, op == RasterOp::copy ? s : op == RasterOp::andOp ? (d & s) : (d ^ s));
    }
  }
}

void fillByPixels(Picture& out, int x1, int y1, int x2, int y2, Rgb colour) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) out.setPixel(x, y, colour);
}

struct Transfer {
  const char* what;
  int dx, dy, w, h, sx, sy;
};

// The target is 20 x 12, the sheet 16 x 10.
const Transfer transfers[] = {
    {"wholly inside", 3, 2, 8, 5, 4, 3},
    {"the whole sheet", 0, 0, 16, 10, 0, 0},
    {"one pixel", 19, 11, 1, 1, 15, 9},
    {"off the target's left and top", -3, -2, 8, 6, 1, 1},
    {"off the target's right and bottom", 15, 9, 10, 10, 0, 0},
    {"wider and taller than both", -5, -5, 40, 30, -2, -3},
    {"from off the sheet's left and top", 2, 2, 8, 6, -4, -3},
    {"from off the sheet's right and bottom", 1, 1, 9, 9, 12, 7},
    {"off the target on one side, the sheet on the other", -4, 6, 12, 8, 10, -2},
    {"wholly left of the target", -20, 0, 8, 8, 0, 0},
    {"wholly below the target", 0, 12, 8, 8, 0, 0},
    {"wholly outside the sheet", 0, 0, 8, 8, 16, 0},
    {"no width", 2, 2, 0, 5, 0, 0},
    {"a negative size", 5, 5, -3, -2, 0, 0},
    {"far out in every direction", -2000000000, 2000000000, 8, 8, 2000000000, -2000000000},
};

TEST(PictureRasterTest, BlitsDrawExactlyThePixelsOfAPixelLoop) {
  const Picture sheet = patterned(16, 10, 7);
  for (RasterOp op : {RasterOp::copy, RasterOp::andOp, RasterOp::xorOp}) {
    for (bool keep : {true, false}) {
      for (const auto& t : transfers) {
        std::string name = std::string(t.what) + ", op " + std::to_string(static_cast<int>(op)) +
                           (keep ? ", kept" : ", screen");
        Picture fast = patterned(20, 12, 3), slow = fast;
        fast.setKeep(keep);
        slow.setKeep(keep);
        fast.blit(t.dx, t.dy, t.w, t.h, sheet, t.sx, t.sy, op);
        blitByPixels(slow, t.dx, t.dy, t.w, t.h, sheet, t.sx, t.sy, op);
        EXPECT_EQ(fast.kept(), slow.kept()) << name;
        EXPECT_EQ(fast.screen(), slow.screen()) << name;
      }
    }
  }
}

// A picture's kept image copied onto itself, shifted each way: an overlap repeats pixels the way
// the pixel loop does.
TEST(PictureRasterTest, BlitsOntoTheSamePictureMatchThePixelLoop) {
  const int shifts[][2] = {{3, 2}, {-3, -2}, {1, 0}, {0, -1}, {4, -3}};
  for (RasterOp op : {RasterOp::copy, RasterOp::andOp, RasterOp::xorOp}) {
    for (const auto& [x, y] : shifts) {
      Picture fast = patterned(20, 12, 5), slow = fast;
      fast.blit(2 + x, 2 + y, 12, 8, fast, 2, 2, op);
      blitByPixels(slow, 2 + x, 2 + y, 12, 8, slow, 2, 2, op);
      EXPECT_EQ(fast.kept(), slow.kept()) << "shift " << x << "," << y;
    }
  }
}

TEST(PictureRasterTest, FilledRectanglesMatchThePixelLoop) {
  const int corners[][4] = {
      {2, 3, 9, 7},    {9, 7, 2, 3},   {4, 4, 4, 4},           {-5, -5, 3, 2},
      {15, 8, 40, 30}, {-9, 2, 30, 2}, {0, 0, 19, 11},         {-10, -10, -1, 5},
      {20, 0, 25, 11}, {3, 12, 5, 20}, {-100, -100, 100, 100},
  };
  for (bool keep : {true, false}) {
    for (const auto& c : corners) {
      Picture fast = patterned(20, 12, 9), slow = fast;
      fast.setKeep(keep);
      slow.setKeep(keep);
      fast.fillRect(c[0], c[1], c[2], c[3], 0x123456);
      fillByPixels(slow, c[0], c[1], c[2], c[3], 0x123456);
      std::string name = std::to_string(c[0]) + "," + std::to_string(c[1]) + " to " +
                         std::to_string(c[2]) + "," + std::to_string(c[3]);
      EXPECT_EQ(fast.kept(), slow.kept()) << name;
      EXPECT_EQ(fast.screen(), slow.screen()) << name;
    }
  }
}

// The window shows the screen surface again only where it changed; drawing into the kept image
// changes nothing shown until the repaint.
TEST(PictureRasterTest, TheChangedRegionCoversWhatTheScreenShowsAnew) {
  Picture box(20, 12, 0);
  const Picture sheet(16, 10, 0xFFFFFF);
  EXPECT_EQ(box.takeChanged(), (PixelRect{0, 0, 20, 12})) << "a new picture shows all over";
  EXPECT_TRUE(box.changed().empty()) << "taken";

  box.blit(1, 1, 4, 4, sheet, 0, 0, RasterOp::copy);
  box.fillRect(0, 0, 5, 5, 0x00FF00);
  EXPECT_TRUE(box.changed().empty()) << "the kept image is not shown";

  box.setKeep(false);
  box.blit(-2, 9, 6, 6, sheet, 0, 0, RasterOp::xorOp);
  EXPECT_EQ(box.changed(), (PixelRect{0, 9, 4, 3})) << "clipped to the picture";
  box.fillRect(18, 1, 30, 2, 0xFF0000);
  EXPECT_EQ(box.changed(), (PixelRect{0, 1, 20, 11})) << "the union of both";
  box.blit(30, 30, 4, 4, sheet, 0, 0, RasterOp::copy);
  box.setPixel(-1, 0, 0x0000FF);
  EXPECT_EQ(box.takeChanged(), (PixelRect{0, 1, 20, 11})) << "nothing drawn outside";
  box.setPixel(7, 0, 0x0000FF);
  EXPECT_EQ(box.takeChanged(), (PixelRect{7, 0, 1, 1}));

  const std::vector<void (*)(Picture&)> allOver = {
      [](Picture& p) { p.repaint(); },
      [](Picture& p) { p.clear(); },
      [](Picture& p) { p.print(U"こんにちは"); },
      [](Picture& p) { p.setBackColor(0x808080); },
  };
  for (std::size_t i = 0; i < allOver.size(); ++i) {
    box.setKeep(true);
    box.takeChanged();
    allOver[i](box);
    EXPECT_EQ(box.takeChanged(), (PixelRect{0, 0, 20, 12})) << "case " << i;
  }
}

}  // namespace
