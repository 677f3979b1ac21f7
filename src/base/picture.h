// A picture box's pixels: the screen surface, the kept image, and the keep switch between them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/text.h"

namespace base {

// 0xRRGGBB.
using Rgb = std::uint32_t;

// A colour written the run time's way, &H00BBGGRR&.
constexpr Rgb fromBgr(std::uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

enum class RasterOp { copy, andOp, xorOp };

// A rectangle of pixels; an empty one has no width or no height.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  // The smallest rectangle holding both.
  PixelRect unite(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Rgb back = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb backColor() const { return back_; }
  void setBackColor(Rgb back);

  // Keep on: drawing goes into the kept image only (and shows at the next repaint). Keep off:
  // drawing goes to the screen surface only and vanishes at the next repaint.
  bool keep() const { return keep_; }
  void setKeep(bool on) { keep_ = on; }
  // A drawing meant for both surfaces: while the screen shows the kept image, it goes to the kept
  // image alone, once, and the screen goes on showing it, until endBoth(). False when the two
  // differ: then draw on each.
  bool beginBoth() { return both_ = screenIsKept_; }
  void endBoth() { both_ = false; }

  Rgb screenPixel(int x, int y) const;
  Rgb keptPixel(int x, int y) const;
  // The surface drawing goes to now.
  Rgb pixel(int x, int y) const { return keep_ ? keptPixel(x, y) : screenPixel(x, y); }
  void setPixel(int x, int y, Rgb colour);

  // Block transfer of w x h pixels from src's kept image (a sheet's only image) at (sx, sy) to
  // (dx, dy), clipped to both pictures.
  void blit(int dx, int dy, int w, int h, const Picture& src, int sx, int sy, RasterOp op);
  // A one-pixel line from (x1, y1) to (x2, y2); like the platform's line, the last point is drawn.
  void line(int x1, int y1, int x2, int y2, Rgb colour);
  // A filled rectangle with the corners (x1, y1) and (x2, y2), both included.
  void fillRect(int x1, int y1, int x2, int y2, Rgb colour);
  // Clears both surfaces to the back colour and forgets the printed lines.
  void clear();
  // The screen shows the kept image again (a repaint after being covered).
  void repaint();

  // Printed text lines, top to bottom, drawn by the window in the box's font.
  void print(const Text& line);
  const std::vector<Text>& printedLines() const { return printed_; }

  // Counts every change, so a window knows when to show the picture again.
  std::uint64_t revision() const { return revision_; }
  // Where what the window shows (the screen surface, the back colour, the printed lines) changed
  // since the window last took it; a new picture is changed all over.
  const PixelRect& changed() const { return changed_; }
  PixelRect takeChanged();

  // The screen surface: the kept image itself until something is drawn that only a repaint may
  // show, so that a sheet nobody draws on holds its pixels once.
  const std::vector<Rgb>& screen() const { return screenIsKept_ ? kept() : screen_; }
  const std::vector<Rgb>& kept() const;

 private:
  friend Picture loadPicture(const std::filesystem::path& path);

  // The surface drawing goes to now; the screen gets its own pixels first, if it had none.
  std::vector<Rgb>& target();
  // The kept image to draw on: shared with copies of the picture until one of them draws.
  std::vector<Rgb>& ownKept();
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Notes a change of the surface drawing goes to; the kept image shows only after a repaint.
  void drawn(const PixelRect& area);
  void changedAllOver() { changed_ = PixelRect{0, 0, width_, height_}; }

  int width_ = 0;
  int height_ = 0;
  Rgb back_ = 0;
  bool keep_ = true;
  // screen_ is stale (and may be empty) while screenIsKept_: the screen then shows the kept image.
  std::vector<Rgb> screen_;
  // A copy of a picture (a sheet a window carries) shares its pixels; none for an empty picture.
  std::shared_ptr<std::vector<Rgb>> kept_;
  bool screenIsKept_ = true;
  bool both_ = false;
  std::vector<Text> printed_;
  std::uint64_t revision_ = 0;
  PixelRect changed_;
};

// A font's size in pixels at the usual 96 dots per inch; printed lines follow each other at it.
int fontPixels(double points);
// How many printed lines of a font of that size the picture shows whole.
int linesShown(const Picture& picture, double points);

// Reads a binary PPM (P6, maxval 255) into both surfaces of a picture. Raises DataError when the
// file is missing or malformed.
Picture loadPicture(const std::filesystem::path& path);
// Writes the kept image as a binary PPM.
std::string encodePpm(const Picture& picture);

}  // namespace base
