#include "base/picture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/data_error.h"
#include "base/files.h"

namespace base {

Picture::Picture(int width, int height, Rgb back)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      back_(back),
      screen_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), back),
      kept_(screen_) {}

int fontPixels(double points) {
  return std::max(1, static_cast<int>(points * 96.0 / 72.0 + 0.5));
}

int linesShown(const Picture& picture, double points) {
  return picture.height() / fontPixels(points);
}

Rgb Picture::screenPixel(int x, int y) const {
  return inside(x, y) ? screen_[static_cast<std::size_t>(y * width_ + x)] : 0;
}

Rgb Picture::keptPixel(int x, int y) const {
  return inside(x, y) ? kept_[static_cast<std::size_t>(y * width_ + x)] : 0;
}

void Picture::setPixel(int x, int y, Rgb colour) {
  if (!inside(x, y)) return;
  target()[static_cast<std::size_t>(y * width_ + x)] = colour;
  ++revision_;
}

void Picture::blit(int dx, int dy, int w, int h, const Picture& src, int sx, int sy, RasterOp op) {
  auto& out = target();
  const auto& in = src.kept_;
  for (int row = 0; row < h; ++row) {
    int ty = dy + row, fy = sy + row;
    if (ty < 0 || ty >= height_ || fy < 0 || fy >= src.height_) continue;
    for (int col = 0; col < w; ++col) {
      int tx = dx + col, fx = sx + col;
      if (tx < 0 || tx >= width_ || fx < 0 || fx >= src.width_) continue;
      Rgb s = in[static_cast<std::size_t>(fy * src.width_ + fx)];
      Rgb& d = out[static_cast<std::size_t>(ty * width_ + tx)];
      switch (op) {
        case RasterOp::copy:
          d = s;
          break;
        case RasterOp::andOp:
          d &= s;
          break;
        case RasterOp::xorOp:
          d ^= s;
          break;
      }
    }
  }
  ++revision_;
}

void Picture::line(int x1, int y1, int x2, int y2, Rgb colour) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    setPixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y1 += stepY;
    }
  }
}

void Picture::fillRect(int x1, int y1, int x2, int y2, Rgb colour) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) setPixel(x, y, colour);
}

void Picture::clear() {
  std::fill(screen_.begin(), screen_.end(), back_);
  std::fill(kept_.begin(), kept_.end(), back_);
  printed_.clear();
  ++revision_;
}

void Picture::repaint() {
  screen_ = kept_;
  ++revision_;
}

void Picture::print(const Text& line) {
  printed_.push_back(line);
  ++revision_;
}

namespace {

// Reads the next header number of a PPM, skipping blanks and comments.
bool headerNumber(const std::string& bytes, std::size_t& pos, int& value) {
  for (;;) {
    while (pos < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[pos]))) ++pos;
    if (pos < bytes.size() && bytes[pos] == '#') {
      while (pos < bytes.size() && bytes[pos] != '\n') ++pos;
      continue;
    }
    break;
  }
  std::size_t start = pos;
  value = 0;
  while (pos < bytes.size() && bytes[pos] >= '0' && bytes[pos] <= '9' && value < 100000) {
    value = value * 10 + (bytes[pos++] - '0');
  }
  return pos > start;
}

}  // namespace

Picture loadPicture(const std::filesystem::path& path) {
  std::string shown = displayName(path);
  auto bytes = readWholeFile(path);
  if (!bytes) throw DataError(shown, 0, "the picture is missing");
  std::size_t pos = 2;
  int width = 0, height = 0, maxval = 0;
  if (bytes->compare(0, 2, "P6") != 0 || !headerNumber(*bytes, pos, width) ||
      !headerNumber(*bytes, pos, height) || !headerNumber(*bytes, pos, maxval) || maxval != 255 ||
      width <= 0 || height <= 0) {
    throw DataError(shown, 0, "expected a binary PPM picture (P6, maxval 255)");
  }
  ++pos;
  std::size_t need = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
  if (bytes->size() < pos + need) throw DataError(shown, 0, "the picture's pixels are cut short");
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::size_t at = pos + 3 * static_cast<std::size_t>(y * width + x);
      auto byte = [&](std::size_t k) {
        return static_cast<Rgb>(static_cast<unsigned char>((*bytes)[at + k]));
      };
      picture.setPixel(x, y, byte(0) << 16 | byte(1) << 8 | byte(2));
    }
  }
  picture.repaint();
  return picture;
}

std::string encodePpm(const Picture& picture) {
  std::string out =
      "P6\n" + std::to_string(picture.width()) + " " + std::to_string(picture.height()) + "\n255\n";
  for (Rgb c : picture.kept()) {
    out += static_cast<char>((c >> 16) & 0xFF);
    out += static_cast<char>((c >> 8) & 0xFF);
    out += static_cast<char>(c & 0xFF);
  }
  return out;
}

}  // namespace base
