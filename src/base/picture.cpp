#include "base/picture.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "base/data_error.h"
#include "base/files.h"

namespace base {

PixelRect PixelRect::unite(const PixelRect& other) const {
  if (other.empty()) return *this;
  if (empty()) return other;
  int left = std::min(x, other.x), top = std::min(y, other.y);
  int right = std::max(x + width, other.x + other.width);
  int bottom = std::max(y + height, other.y + other.height);
  return PixelRect{left, top, right - left, bottom - top};
}

Picture::Picture(int width, int height, Rgb back)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      back_(back),
      kept_(std::make_shared<std::vector<Rgb>>(
          static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), back)) {
  changedAllOver();
}

void Picture::setBackColor(Rgb back) {
  if (back != back_) changedAllOver();
  back_ = back;
}

PixelRect Picture::takeChanged() {
  PixelRect taken = changed_;
  changed_ = PixelRect{};
  return taken;
}

void Picture::drawn(const PixelRect& area) {
  if (!keep_ || both_) changed_ = changed_.unite(area);
}

int fontPixels(double points) {
  return std::max(1, static_cast<int>(points * 96.0 / 72.0 + 0.5));
}

int linesShown(const Picture& picture, double points) {
  return picture.height() / fontPixels(points);
}

namespace {

const std::vector<Rgb> noPixels;

}  // namespace

const std::vector<Rgb>& Picture::kept() const {
  return kept_ ? *kept_ : noPixels;
}

std::vector<Rgb>& Picture::ownKept() {
  if (!kept_) {
    kept_ = std::make_shared<std::vector<Rgb>>();
  } else if (kept_.use_count() > 1) {
    kept_ = std::make_shared<std::vector<Rgb>>(*kept_);
  }
  return *kept_;
}

std::vector<Rgb>& Picture::target() {
  if (both_) return ownKept();
  if (screenIsKept_) {
    // Drawing into either surface now makes the two differ until the next repaint.
    screen_ = kept();
    screenIsKept_ = false;
  }
  return keep_ ? ownKept() : screen_;
}

Rgb Picture::screenPixel(int x, int y) const {
  return inside(x, y) ? screen()[static_cast<std::size_t>(y * width_ + x)] : 0;
}

Rgb Picture::keptPixel(int x, int y) const {
  return inside(x, y) ? kept()[static_cast<std::size_t>(y * width_ + x)] : 0;
}

void Picture::setPixel(int x, int y, Rgb colour) {
  if (!inside(x, y)) return;
  target()[static_cast<std::size_t>(y * width_ + x)] = colour;
  drawn(PixelRect{x, y, 1, 1});
  ++revision_;
}

namespace {

// The part [first, last) of a run of count pixels placed at `at` that falls inside [0, size).
struct Span {
  int first = 0;
  int last = 0;
};

void clipSpan(Span& span, long long at, int size) {
  span.first = static_cast<int>(std::max<long long>(span.first, -at));
  span.last = static_cast<int>(std::min<long long>(span.last, size - at));
}

// Rows are short (a tile is 32 pixels): blocks of a fixed size are copied inline, without a call.
void copyRow(Rgb* __restrict out, const Rgb* __restrict in, int count) {
  constexpr int block = 8;
  int i = 0;
  for (; i + block <= count; i += block) std::memcpy(out + i, in + i, block * sizeof(Rgb));
  if (i < count) std::memcpy(out + i, in + i, static_cast<std::size_t>(count - i) * sizeof(Rgb));
}

// Without aliasing the compiler turns these into wide loads and stores.
void andRow(Rgb* __restrict out, const Rgb* __restrict in, int count) {
  for (int i = 0; i < count; ++i) out[i] &= in[i];
}
void xorRow(Rgb* __restrict out, const Rgb* __restrict in, int count) {
  for (int i = 0; i < count; ++i) out[i] ^= in[i];
}

// A picture copied onto itself goes pixel after pixel, left to right, so an overlap repeats
// pixels exactly as a plain pixel loop does.
void rowInPlace(Rgb* out, const Rgb* in, int count, RasterOp op) {
  for (int i = 0; i < count; ++i) {
    switch (op) {
      case RasterOp::copy:
        out[i] = in[i];
        break;
      case RasterOp::andOp:
        out[i] &= in[i];
        break;
      case RasterOp::xorOp:
        out[i] ^= in[i];
        break;
    }
  }
}

}  // namespace

void Picture::blit(int dx, int dy, int w, int h, const Picture& src, int sx, int sy, RasterOp op) {
  ++revision_;
  // Clipped once: the columns and rows that land inside this picture and come from inside src.
  Span cols{0, w}, rows{0, h};
  clipSpan(cols, dx, width_);
  clipSpan(cols, sx, src.width_);
  clipSpan(rows, dy, height_);
  clipSpan(rows, sy, src.height_);
  if (cols.first >= cols.last || rows.first >= rows.last) return;
  auto& out = target();
  const auto& in = src.kept();
  const bool sameBuffer = &out == &in;
  const int count = cols.last - cols.first;
  for (int row = rows.first; row < rows.last; ++row) {
    Rgb* to = out.data() + static_cast<std::ptrdiff_t>(dy + row) * width_ + dx + cols.first;
    const Rgb* from =
        in.data() + static_cast<std::ptrdiff_t>(sy + row) * src.width_ + sx + cols.first;
    if (sameBuffer) {
      rowInPlace(to, from, count, op);
    } else if (op == RasterOp::copy) {
      copyRow(to, from, count);
    } else if (op == RasterOp::andOp) {
      andRow(to, from, count);
    } else {
      xorRow(to, from, count);
    }
  }
  drawn(PixelRect{dx + cols.first, dy + rows.first, count, rows.last - rows.first});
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
  int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), width_ - 1);
  int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), height_ - 1);
  if (left > right || top > bottom) return;
  auto& out = target();
  for (int y = top; y <= bottom; ++y) {
    auto row = out.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + left, row + right + 1, colour);
  }
  drawn(PixelRect{left, top, right - left + 1, bottom - top + 1});
  ++revision_;
}

void Picture::clear() {
  if (kept_ && kept_.use_count() == 1) {
    std::fill(kept_->begin(), kept_->end(), back_);
  } else {
    kept_ = std::make_shared<std::vector<Rgb>>(
        static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), back_);
  }
  screenIsKept_ = true;
  printed_.clear();
  changedAllOver();
  ++revision_;
}

void Picture::repaint() {
  screenIsKept_ = true;
  changedAllOver();
  ++revision_;
}

void Picture::print(const Text& line) {
  printed_.push_back(line);
  changedAllOver();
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
  std::string why;
  auto bytes = readWholeFile(path, &why);
  if (!bytes)
    throw DataError(shown, 0, why == "the file is missing" ? "the picture is missing" : why);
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
  const auto* in = reinterpret_cast<const unsigned char*>(bytes->data() + pos);
  auto& kept = picture.ownKept();
  for (std::size_t i = 0; i < kept.size(); ++i, in += 3) {
    kept[i] = static_cast<Rgb>(in[0]) << 16 | static_cast<Rgb>(in[1]) << 8 | in[2];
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
