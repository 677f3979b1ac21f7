#include "art_book.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/files.h"

namespace artgen {

namespace {

// Splits at blanks. A word starting with # ends the line, except as the first word, and a # inside
// a word is kept.
std::vector<std::string> splitWords(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  std::string w;
  while (in >> w) {
    if (w[0] == '#' && !words.empty()) break;  // a trailing comment
    words.push_back(w);
  }
  return words;
}

// A repeatable scatter: the same place and seed always give the same number.
std::uint32_t hashAt(int x, int y, int seed) {
  // Unsigned arithmetic wraps, so negative places are fine and every build gets the same number.
  // Changing a constant would move every speckle and sprinkle in the existing pictures.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^
                    static_cast<std::uint32_t>(y) * 19349663u ^
                    static_cast<std::uint32_t>(seed) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  h *= 0x27d4eb2du;
  h ^= h >> 16;
  return h;
}

// Steps from one end to the other in whole numbers, with err telling which axis lags behind. Both
// ends are drawn, and equal ends give one pixel. From (0, 0) to (2, 1), err starts at 2 - 1 = 1;
// both tests pass, giving (1, 1), then only x moves, giving (2, 1).
void plotLine(Canvas& c, int x1, int y1, int x2, int y2, Pixel p) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    c.set(x1, y1, p);
    if (x1 == x2 && y1 == y2) break;
    // Both tests use the same e2, taken before err changes, so that one round can step diagonally.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// Whether pixel (px, py) lies in the ellipse inscribed in the box x, y, w, h; whole numbers only,
// so that every build draws the same pixels.
bool inOval(int px, int py, int x, int y, int w, int h) {
  // Distances from the centre are doubled to stay whole for even sizes: with w = 4 the columns
  // give -3, -1, 1, 3. In a 4 by 4 box the corner gives 9 * 16 + 9 * 16 = 288, more than 256, and
  // is left out; its neighbour gives 16 + 144 = 160 and is in.
  long long ex = 2LL * (px - x) + 1 - w, ey = 2LL * (py - y) + 1 - h;
  // The products below have four factors of pixel size, hence long long.
  long long ww = static_cast<long long>(w) * w, hh = static_cast<long long>(h) * h;
  return ex * ex * hh + ey * ey * ww <= ww * hh;
}

// Vertices are pixel centres; the fill takes every pixel whose centre lies inside, the edges
// are drawn too so that thin shapes keep their corners.
void fillPolygon(Canvas& c, const std::vector<int>& xy, Pixel p) {
  std::size_t n = xy.size() / 2;
  for (int y = 0; y < c.height; ++y) {
    std::vector<double> cuts;
    for (std::size_t i = 0; i < n; ++i) {
      int x1 = xy[2 * i], y1 = xy[2 * i + 1];
      int x2 = xy[2 * ((i + 1) % n)], y2 = xy[2 * ((i + 1) % n) + 1];
      // Each edge counts its upper end but not its lower one, so a corner where two edges meet
      // going down is cut once and the cuts come in pairs. Level edges match neither half, which
      // also keeps y2 - y1 from being zero in the division.
      if ((y1 <= y && y < y2) || (y2 <= y && y < y1)) {
        cuts.push_back(x1 + static_cast<double>(x2 - x1) * (y - y1) / (y2 - y1));
      }
    }
    std::sort(cuts.begin(), cuts.end());
    // The inside lies between the first and second cut, the third and fourth, and so on. Cuts at
    // 1.5 and 4 fill the pixels 2 to 4.
    for (std::size_t i = 0; i + 1 < cuts.size(); i += 2) {
      for (int x = static_cast<int>(std::ceil(cuts[i]));
           x <= static_cast<int>(std::floor(cuts[i + 1])); ++x) {
        c.set(x, y, p);
      }
    }
  }
  // The lowest row has no cuts, because lower ends do not count, so it is drawn only here. The % n
  // joins the last point to the first.
  for (std::size_t i = 0; i < n; ++i) {
    plotLine(c, xy[2 * i], xy[2 * i + 1], xy[2 * ((i + 1) % n)], xy[2 * ((i + 1) % n) + 1], p);
  }
}

}  // namespace

std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r");
  // Text of blanks only has to leave here, since substr would throw on the position npos.
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::vector<std::string> readLines(const std::filesystem::path& path) {
  std::string why;
  auto content = base::readWholeFile(path, &why);
  if (!content) throw ArtError(path.filename().string() + ": " + why);
  std::istringstream in(*content);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void Canvas::stamp(const Canvas& other, int x, int y, bool mirrored) {
  for (int j = 0; j < other.height; ++j) {
    for (int i = 0; i < other.width; ++i) {
      // Mirrored, column i comes from the other side: with a width of 3, columns 0, 1, 2 read 2,
      // 1, 0.
      Pixel p = other.at(mirrored ? other.width - 1 - i : i, j);
      if (p != kClear) set(x + i, y + j, p);
    }
  }
}

void ArtBook::readFolder(const std::filesystem::path& dir) {
  readPalette(dir / "palette.txt");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".art") files.push_back(entry.path());
  }
  // Directory listings come in no fixed order; sorting makes the same file get the blame for a
  // picture drawn twice on every machine.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) readArt(f);
}

void ArtBook::readPalette(const std::filesystem::path& path) {
  auto lines = readLines(path);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string where = "palette.txt:" + std::to_string(i + 1);
    std::string t = trim(lines[i]);
    if (t.empty() || t[0] == '#') continue;
    auto words = splitWords(t);
    // A key is one character and a colour exactly six digits; further words are ignored.
    if (words.size() < 3 || words[0].size() != 1 || words[2].size() != 6) {
      throw ArtError(where + ": expected a key character, a name and RRGGBB");
    }
    char key = words[0][0];
    // Grid rows use . for leaving a pixel alone and _ for clearing it, so neither can be a key.
    if (key == '.' || key == '_' || byKey_.count(key) || byName_.count(words[1])) {
      throw ArtError(where + ": key or name used twice or reserved");
    }
    // Six hex digits give at most 0xFFFFFF, so a colour never meets kClear, which is -1.
    Pixel rgb = static_cast<Pixel>(std::strtol(words[2].c_str(), nullptr, 16));
    palette_.push_back({key, words[1], rgb});
    byKey_[key] = rgb;
    byName_[words[1]] = rgb;
  }
}

// Reads line by line with at most one of open and openSheet set, which decides what a line means.
// The pointers go into maps, whose entries stay in place when others are added.
void ArtBook::readArt(const std::filesystem::path& path) {
  std::string file = path.filename().string();
  auto lines = readLines(path);
  Source* open = nullptr;
  Sheet* openSheet = nullptr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int number = static_cast<int>(i + 1);
    std::string where = file + ":" + std::to_string(number);
    std::string t = trim(lines[i]);
    if (t.empty()) continue;
    if (t[0] == '|') {
      if (!open) throw ArtError(where + ": a grid row outside a picture");
      // The empty word list is what tells draw that this is a grid row. Blanks after the bar are
      // kept, since each character is a column.
      open->lines.push_back({number, {}, t.substr(1)});
      continue;
    }
    if (t[0] == '#') continue;
    auto words = splitWords(t);
    if (openSheet) {
      if (words[0] == "end") {
        openSheet = nullptr;
      } else {
        // The cells may run over as many lines as wanted; only their order counts.
        openSheet->cells.insert(openSheet->cells.end(), words.begin(), words.end());
      }
      continue;
    }
    if (open) {
      if (words[0] == "end") {
        open = nullptr;
      } else {
        open->lines.push_back({number, words, t});
      }
      continue;
    }
    if (words[0] == "picture" && words.size() >= 2) {
      // The sources of all files share one map, so a name must be unique across the folder, not
      // just in its file.
      if (sources_.count(words[1]))
        throw ArtError(where + ": picture " + words[1] + " drawn twice");
      Source& s = sources_[words[1]];
      s.name = words[1];
      s.file = file;
      if (words.size() >= 3) {
        // In 32x48 the x is at position 2, giving width 32 and height 48. Without this word the
        // picture keeps the 32 by 32 of Source.
        auto x = words[2].find('x');
        if (x == std::string::npos) throw ArtError(where + ": size must be WxH");
        s.width = std::stoi(words[2].substr(0, x));
        s.height = std::stoi(words[2].substr(x + 1));
      }
      open = &s;
    } else if (words[0] == "sheet" && words.size() == 4) {
      Sheet& s = sheets_[words[1]];
      s.name = words[1];
      s.columns = std::stoi(words[2]);
      auto x = words[3].find('x');
      if (x == std::string::npos) throw ArtError(where + ": cell size must be WxH");
      s.cellWidth = std::stoi(words[3].substr(0, x));
      s.cellHeight = std::stoi(words[3].substr(x + 1));
      // Kept because cells that do not fit are only noticed in drawSheet, long after the line was
      // read.
      s.where = where;
      openSheet = &s;
    } else {
      throw ArtError(where + ": expected picture or sheet");
    }
  }
  if (open || openSheet) throw ArtError(file + ": the last block has no end");
}

// One character is looked up as a key only, anything longer as a name only.
Pixel ArtBook::colour(const std::string& word, const std::string& where) const {
  if (word.size() == 1) {
    auto it = byKey_.find(word[0]);
    if (it != byKey_.end()) return it->second;
  } else {
    auto it = byName_.find(word);
    if (it != byName_.end()) return it->second;
  }
  throw ArtError(where + ": no colour " + word + " in the palette");
}

const Sheet& ArtBook::sheet(const std::string& name) const {
  auto it = sheets_.find(name);
  if (it == sheets_.end()) throw ArtError("no sheet " + name);
  return it->second;
}

const Canvas& ArtBook::picture(const std::string& name) {
  auto done = drawn_.find(name);
  if (done != drawn_.end()) return done->second;
  auto it = sources_.find(name);
  if (it == sources_.end()) throw ArtError("no picture " + name);
  // A name still being drawn can only come up again through its own commands, directly or by way
  // of other pictures; without this the calls would never end.
  if (drawing_.count(name)) throw ArtError(it->second.file + ": picture " + name + " uses itself");
  drawing_.insert(name);
  Canvas c = draw(it->second);
  drawing_.erase(name);
  // The reference stays valid while more pictures are added, because map entries do not move. draw
  // depends on this when it holds one picture and asks for more.
  return drawn_[name] = std::move(c);
}

Canvas ArtBook::drawSheet(const std::string& name) {
  const Sheet& s = sheet(name);
  // Rounds up so that a part-filled last row gets its space: 10 cells in 4 columns give (10 + 3) /
  // 4 = 3 rows. columns must be at least 1.
  int rows = (static_cast<int>(s.cells.size()) + s.columns - 1) / s.columns;
  Canvas out(s.columns * s.cellWidth, rows * s.cellHeight);
  for (std::size_t k = 0; k < s.cells.size(); ++k) {
    // An empty cell still uses up its number, so those after it keep their places.
    if (s.cells[k] == "-") continue;
    const Canvas& p = picture(s.cells[k]);
    if (p.width != s.cellWidth || p.height != s.cellHeight) {
      throw ArtError(s.where + ": " + s.cells[k] + " does not fit the sheet's cells");
    }
    // With 4 columns, cell 5 lands in column 1 of row 1, both counted from 0.
    int col = static_cast<int>(k) % s.columns, row = static_cast<int>(k) / s.columns;
    out.stamp(p, col * s.cellWidth, row * s.cellHeight);
  }
  return out;
}

// Starts from a clear canvas and runs the lines in order, later ones painting over earlier ones.
Canvas ArtBook::draw(const Source& source) {
  Canvas c(source.width, source.height);
  // The grid that rows starting with | belong to; rows that open a picture start at its corner.
  int gridX = 0, gridY = 0, gridRow = 0;
  int gridMirror = 0;  // 0 none, 1 even (every column doubled), 2 odd (last column is the centre)
  // True from the start, so a picture may open with rows and no grid command. Any other command
  // ends the grid, and rows after it need a new one.
  bool inGrid = true;

  for (const Line& line : source.lines) {
    std::string where = source.file + ":" + std::to_string(line.number);
    if (line.words.empty()) {
      if (!inGrid) throw ArtError(where + ": a grid row without grid");
      std::string row = line.text;
      while (!row.empty() && (row.back() == ' ' || row.back() == '|')) row.pop_back();
      int n = static_cast<int>(row.size());
      // Writes one character of the row; . and blank leave what is already there, while _ makes a
      // hole in it.
      auto put = [&](int x, char ch) {
        if (ch == '.' || ch == ' ') return;
        if (ch == '_') {
          c.set(gridX + x, gridY + gridRow, kClear);
          return;
        }
        c.set(gridX + x, gridY + gridRow, colour(std::string(1, ch), where));
      };
      for (int i = 0; i < n; ++i) put(i, row[static_cast<std::size_t>(i)]);
      // The mirror axis follows the length of each row after trailing blanks are cut, so rows are
      // filled up with dots to line up. An even mirror makes abba of ab: column 0 goes to 3 and
      // column 1 to 2.
      if (gridMirror == 1) {
        for (int i = 0; i < n; ++i) put(2 * n - 1 - i, row[static_cast<std::size_t>(i)]);
      } else if (gridMirror == 2) {
        // The odd mirror leaves out the last column, which is the centre: abc becomes abcba.
        for (int i = 0; i + 1 < n; ++i) put(2 * n - 2 - i, row[static_cast<std::size_t>(i)]);
      }
      // Counts empty rows too, so a lone bar moves down one row.
      ++gridRow;
      continue;
    }
    inGrid = false;
    const auto& w = line.words;
    const std::string& op = w[0];
    auto num = [&](std::size_t k) {
      if (k >= w.size()) throw ArtError(where + ": " + op + " needs more numbers");
      char* end = nullptr;
      long v = std::strtol(w[k].c_str(), &end, 10);
      // Anything left after the digits is refused, so 12a does not pass as 12.
      if (*end) throw ArtError(where + ": " + w[k] + " is not a number");
      return static_cast<int>(v);
    };
    auto col = [&](std::size_t k) {
      if (k >= w.size()) throw ArtError(where + ": " + op + " needs a colour");
      if (w[k] == "_") return kClear;
      return colour(w[k], where);
    };
    // Optional trailing "on COLOUR": only pixels of that colour change.
    bool limited = false;
    Pixel onlyOn = kClear;
    // count leaves out the two words of the limit, so that they are not taken for arguments. In
    // speckle r 300 7 on g there are 6 words but count is 4, so area sees no box and takes the
    // whole canvas.
    std::size_t count = w.size();
    if (count >= 3 && w[count - 2] == "on") {
      limited = true;
      onlyOn = col(count - 1);
      count -= 2;
    }
    auto allowed = [&](int x, int y) { return !limited || c.at(x, y) == onlyOn; };
    auto area = [&](std::size_t k, int& x, int& y, int& ww, int& hh) {
      if (count >= k + 4) {
        x = num(k), y = num(k + 1), ww = num(k + 2), hh = num(k + 3);
      } else {
        x = 0, y = 0, ww = c.width, hh = c.height;
      }
    };

    if (op == "grid") {
      // Resets the row too, so each grid starts counting at its own corner.
      gridX = num(1), gridY = num(2), gridRow = 0;
      gridMirror = 0;
      if (count >= 4) {
        if (w[3] == "mirror")
          gridMirror = 1;
        else if (w[3] == "mirrorodd")
          gridMirror = 2;
        else
          throw ArtError(where + ": grid takes mirror or mirrorodd");
      }
      inGrid = true;
    } else if (op == "use") {
      if (w.size() < 2) throw ArtError(where + ": use needs a picture");
      const Canvas& other = picture(w[1]);
      // The other picture replaces the whole canvas, along with anything drawn before this line,
      // so the sizes must agree.
      if (other.width != c.width || other.height != c.height) {
        throw ArtError(where + ": " + w[1] + " has another size");
      }
      c = other;
    } else if (op == "put" || op == "putflip") {
      if (w.size() < 4) throw ArtError(where + ": put needs a picture and a place");
      const Canvas& other = picture(w[1]);
      // Takes any number of places: four numbers stamp the picture twice.
      for (std::size_t k = 2; k + 1 < count; k += 2)
        c.stamp(other, num(k), num(k + 1), op == "putflip");
    } else if (op == "zoom") {
      if (w.size() < 5) throw ArtError(where + ": zoom needs a picture, a factor and a place");
      const Canvas& other = picture(w[1]);
      int n = num(2);
      if (n < 1) throw ArtError(where + ": zoom needs a factor of 1 or more");
      for (std::size_t k = 3; k + 1 < count; k += 2) {
        int x = num(k), y = num(k + 1);
        // Dividing by n repeats each source pixel in an n by n block: with n = 2, columns 0 and 1
        // both read source column 0. Clear pixels are passed over, as in stamp.
        for (int j = 0; j < other.height * n; ++j)
          for (int i = 0; i < other.width * n; ++i)
            if (Pixel p = other.at(i / n, j / n); p != kClear) c.set(x + i, y + j, p);
      }
    } else if (op == "fill") {
      Pixel p = col(1);
      for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
          if (allowed(x, y)) c.set(x, y, p);
    } else if (op == "rect" || op == "frame" || op == "clear") {
      Pixel p = op == "clear" ? kClear : col(1);
      // clear names no colour, so its numbers start one word earlier.
      std::size_t k = op == "clear" ? 1 : 2;
      int x = num(k), y = num(k + 1), ww = num(k + 2), hh = num(k + 3);
      for (int j = y; j < y + hh; ++j)
        for (int i = x; i < x + ww; ++i)
          if ((op != "frame" || i == x || j == y || i == x + ww - 1 || j == y + hh - 1) &&
              allowed(i, j))
            c.set(i, j, p);
    } else if (op == "oval" || op == "ring") {
      Pixel p = col(1);
      int x = num(2), y = num(3), ww = num(4), hh = num(5);
      for (int j = y; j < y + hh; ++j) {
        for (int i = x; i < x + ww; ++i) {
          if (!inOval(i, j, x, y, ww, hh) || !allowed(i, j)) continue;
          // A ring keeps just the oval pixels with at least one of their four neighbours outside
          // the oval.
          if (op == "ring" && inOval(i - 1, j, x, y, ww, hh) && inOval(i + 1, j, x, y, ww, hh) &&
              inOval(i, j - 1, x, y, ww, hh) && inOval(i, j + 1, x, y, ww, hh))
            continue;
          c.set(i, j, p);
        }
      }
    } else if (op == "line") {
      Pixel p = col(1);
      // Command and colour make two words, so with whole pairs the count is even, and two points
      // need 6. Each point is joined to the next, so three points give two lines.
      if (count < 6 || count % 2) throw ArtError(where + ": line needs pairs of numbers");
      for (std::size_t k = 2; k + 3 < count; k += 2)
        plotLine(c, num(k), num(k + 1), num(k + 2), num(k + 3), p);
    } else if (op == "poly") {
      Pixel p = col(1);
      std::vector<int> xy;
      for (std::size_t k = 2; k < count; ++k) xy.push_back(num(k));
      if (xy.size() < 6 || xy.size() % 2)
        throw ArtError(where + ": poly needs three or more points");
      fillPolygon(c, xy, p);
    } else if (op == "dot") {
      Pixel p = col(1);
      for (std::size_t k = 2; k + 1 < count; k += 2) c.set(num(k), num(k + 1), p);
    } else if (op == "speckle") {
      Pixel p = col(1);
      int permille = num(2), seed = num(3), x, y, ww, hh;
      area(4, x, y, ww, hh);
      // About permille of every 1000 pixels are hit: 0 gives none, 1000 all. The choice hangs on
      // the place on the canvas and the seed, so moving the box uncovers other grains instead of
      // moving them.
      for (int j = y; j < y + hh; ++j)
        for (int i = x; i < x + ww; ++i)
          if (hashAt(i, j, seed) % 1000 < static_cast<std::uint32_t>(permille) && allowed(i, j))
            c.set(i, j, p);
    } else if (op == "sprinkle") {
      if (w.size() < 4) throw ArtError(where + ": sprinkle needs a picture, a count and a seed");
      const Canvas& other = picture(w[1]);
      int n = num(2), seed = num(3), x, y, ww, hh;
      area(4, x, y, ww, hh);
      // The number of places where the picture still fits: 8 wide in a box of 32 gives 25, offsets
      // 0 to 24. A picture larger than the box gets 1, since the remainder below cannot divide by
      // 0.
      int spanX = std::max(1, ww - other.width + 1), spanY = std::max(1, hh - other.height + 1);
      for (int k = 0; k < n; ++k) {
        // The 1, 2 and 3 give column, row and mirroring separate numbers from one seed. Each copy
        // depends only on k, so raising the count adds copies without moving the earlier ones.
        int px = x + static_cast<int>(hashAt(k, 1, seed) % static_cast<std::uint32_t>(spanX));
        int py = y + static_cast<int>(hashAt(k, 2, seed) % static_cast<std::uint32_t>(spanY));
        c.stamp(other, px, py, hashAt(k, 3, seed) % 2 == 1);
      }
    } else if (op == "bricks") {
      Pixel p = col(1);
      int x = num(2), y = num(3), ww = num(4), hh = num(5), bw = num(6), bh = num(7);
      // Draws only the joints; the bricks keep the colour beneath. With bricks of 8 by 4, rows 3
      // and 7 are joints, and the upright ones stand at 7 and 15 in even courses, at 3 and 11 in
      // odd ones, which are shifted by half a brick. Both brick sizes must be at least 1.
      for (int j = y; j < y + hh; ++j) {
        int course = (j - y) / bh;
        bool mortarRow = (j - y) % bh == bh - 1;
        for (int i = x; i < x + ww; ++i) {
          int shifted = i - x + (course % 2) * (bw / 2);
          if ((mortarRow || shifted % bw == bw - 1) && allowed(i, j)) c.set(i, j, p);
        }
      }
    } else if (op == "outline" || op == "outline8") {
      Pixel p = col(1);
      // Neighbours are looked up in a copy; in the canvas itself the new outline would count as
      // picture and spread on across the clear area.
      Canvas before = c;
      bool diagonal = op == "outline8";
      for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
          if (before.at(x, y) != kClear) continue;
          bool near = false;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
              if ((dx || dy) && (diagonal || !dx || !dy) && before.at(x + dx, y + dy) != kClear)
                near = true;
          if (near) c.set(x, y, p);
        }
      }
    } else if (op == "rim") {
      Pixel p = col(1);
      int dx = num(2), dy = num(3);
      // Colours the opaque pixels whose neighbour at (dx, dy) is clear, so 0 -1 picks the top
      // edges; beyond the canvas counts as clear. The copy matters when the colour is _, as each
      // cleared pixel would otherwise expose the next.
      Canvas before = c;
      for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
          if (before.at(x, y) != kClear && before.at(x + dx, y + dy) == kClear && allowed(x, y))
            c.set(x, y, p);
    } else if (op == "recolor") {
      if (w.size() < 3 || w.size() % 2 == 0)
        throw ArtError(where + ": recolor needs pairs of colours");
      std::vector<std::pair<Pixel, Pixel>> swaps;
      for (std::size_t k = 1; k + 1 < w.size(); k += 2) swaps.emplace_back(col(k), col(k + 1));
      for (Pixel& px : c.pixels) {
        // The first match ends the search, so a pixel changes once and recolor a b b a exchanges
        // the two colours instead of undoing itself.
        for (auto [from, to] : swaps) {
          if (px == from) {
            px = to;
            break;
          }
        }
      }
    } else if (op == "flipx") {
      // Without the copy, the right half would read columns of the left half that were already
      // overwritten.
      Canvas before = c;
      for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) c.set(x, y, before.at(c.width - 1 - x, y));
    } else if (op == "shift") {
      int dx = num(1), dy = num(2);
      // Positive numbers move the picture right and down. What leaves the canvas is lost, and the
      // freed strip turns clear because reads outside the copy give kClear.
      Canvas before = c;
      for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) c.set(x, y, before.at(x - dx, y - dy));
    } else {
      throw ArtError(where + ": unknown command " + op);
    }
  }
  return c;
}

}  // namespace artgen
