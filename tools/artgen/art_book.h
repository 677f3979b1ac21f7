// The picture language of art/: one palette of named colours and pictures drawn by short commands.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {

// The text without its leading and trailing blanks.
std::string trim(const std::string& s);
// The lines of a text file, without their CR LF ends; raises ArtError when it cannot be read.
std::vector<std::string> readLines(const std::filesystem::path& path);

// 0xRRGGBB, or kClear where a sprite shows what lies beneath it.
using Pixel = std::int32_t;
constexpr Pixel kClear = -1;

struct Canvas {
  Canvas() = default;
  Canvas(int w, int h, Pixel p = kClear)
      : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), p) {}

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Pixel at(int x, int y) const {
    return inside(x, y) ? pixels[static_cast<std::size_t>(y * width + x)] : kClear;
  }
  void set(int x, int y, Pixel p) {
    if (inside(x, y)) pixels[static_cast<std::size_t>(y * width + x)] = p;
  }
  // Copies the opaque pixels of other with its top-left corner at (x, y).
  void stamp(const Canvas& other, int x, int y, bool mirrored = false);

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

struct Colour {
  char key;
  std::string name;
  Pixel rgb;
};

// An error in the sources, told as file:line: problem.
class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Sheet {
  std::string name;
  int columns = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  // Picture names in cell order; "-" leaves a cell empty.
  std::vector<std::string> cells;
  std::string where;
};

class ArtBook {
 public:
  // Reads palette.txt and every *.art file of dir, in name order.
  void readFolder(const std::filesystem::path& dir);

  bool hasPicture(const std::string& name) const { return sources_.count(name) != 0; }
  // The finished picture, drawn on first use.
  const Canvas& picture(const std::string& name);
  const Sheet& sheet(const std::string& name) const;
  // Every sheet's cells drawn side by side, columns wide; empty cells stay clear.
  Canvas drawSheet(const std::string& name);

  const std::vector<Colour>& palette() const { return palette_; }
  // The palette colour of a key character or a name; raises ArtError naming where.
  Pixel colour(const std::string& word, const std::string& where) const;

 private:
  struct Line {
    int number = 0;
    std::vector<std::string> words;
    std::string text;  // the whole line, for grid rows
  };
  struct Source {
    std::string name;
    std::string file;
    int width = 32;
    int height = 32;
    std::vector<Line> lines;
  };

  void readPalette(const std::filesystem::path& path);
  void readArt(const std::filesystem::path& path);
  Canvas draw(const Source& source);

  std::vector<Colour> palette_;
  std::map<char, Pixel> byKey_;
  std::map<std::string, Pixel> byName_;
  std::map<std::string, Source> sources_;
  std::map<std::string, Sheet> sheets_;
  std::map<std::string, Canvas> drawn_;
  std::set<std::string> drawing_;
};

}  // namespace artgen
