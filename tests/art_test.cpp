// The picture sheets and position tables in data/GRA1: drawn byte for byte from art/, laid out
// the way the field, the battle window and the formula routine copy from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/files.h"
#include "base/picture.h"
#include "base/records.h"

namespace {

namespace fs = std::filesystem;

// The root of the source tree, set by the build, so the test does not depend on the directory it
// is started from.
const fs::path kSource = MIRUKADORA_SOURCE_DIR;
const fs::path kGra = kSource / "data" / "GRA1";

// In the mask sheet black marks the body of a character and white the ground around it; in the
// picture sheets black is also the empty background.
constexpr base::Rgb kBlack = 0x000000;
constexpr base::Rgb kWhite = 0xFFFFFF;

// Column and row of a picture in its sheet, counted from 0 in cells and not in pixels; tiles,
// characters and monsters multiply by 32.
struct Cell {
  int x;
  int y;
};

// The records of a position table: two numbers a line.
std::vector<Cell> readCells(const std::string& name) {
  auto file = base::RecordReader::open(kGra, name);
  std::vector<Cell> cells;
  // No row count is read: the end of the file ends the table, so the size of the result is the
  // number of rows and can be tested against the limits.
  while (!file.atEnd()) {
    int x = file.readI4();
    int y = file.readI4();
    cells.push_back({x, y});
  }
  return cells;
}

// Row k here belongs to row k of mapxy.dat: one file gives the code, the other the cell of its
// picture. The order must therefore be kept.
std::vector<int> readTileCodes() {
  auto file = base::RecordReader::open(kGra, "mapban.dat");
  std::vector<int> codes;
  while (!file.atEnd()) codes.push_back(file.readI2());
  return codes;
}

base::Picture sheet(const std::string& name) {
  return base::loadPicture(kGra / name);
}

// Runs the drawing tool into an empty directory and compares both the set of files and their bytes
// with the source tree. A change in art/ without redrawn files, or a file edited by hand, fails
// here.
TEST(ArtTool, CommittedFilesAreWhatTheToolDrawsNow) {
  // The process id keeps runs at the same time apart. The directory is cleared first because a
  // leftover file would turn up in the set of written files.
  fs::path out = fs::temp_directory_path() / ("artgen_test_" + std::to_string(::getpid()));
  fs::remove_all(out);
  // The paths are quoted because the command goes through the shell, where a space would split
  // them.
  std::string command = std::string("\"") + MIRUKADORA_ARTGEN_TOOL + "\" \"" +
                        (kSource / "art").string() + "\" \"" + out.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  // The complete list: a file newly drawn by the tool must be added here, or the comparison of the
  // sets fails.
  const std::vector<std::string> expected = {
      "data/GRA1/tiles.ppm",    "data/GRA1/chars.ppm",   "data/GRA1/masks.ppm",
      "data/GRA1/monsters.ppm", "data/GRA1/glyphs.ppm",  "data/GRA1/hero.ppm",
      "data/GRA1/mapban.dat",   "data/GRA1/mapxy.dat",   "data/GRA1/ch1xy.dat",
      "data/GRA1/moncxy.dat",   "data/GRA1/numxy.dat",   "data/GRA1/icon16.png",
      "data/GRA1/icon32.png",   "data/GRA1/icon48.png",  "data/GRA1/icon64.png",
      "data/GRA1/icon128.png",  "data/GRA1/icon256.png", "data/GRA1/icon512.png",
      "docs/tiles.md",          "docs/art.png",          "data/GRA1/title.ppm"};
  std::set<std::string> written;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    // Paths relative to the output directory with forward slashes, so that they compare with the
    // list above on each platform.
    if (entry.is_regular_file()) written.insert(fs::relative(entry.path(), out).generic_string());
  }
  EXPECT_EQ(written, std::set<std::string>(expected.begin(), expected.end()));
  for (const std::string& file : expected) {
    auto fresh = base::readWholeFile(out / file);
    auto committed = base::readWholeFile(kSource / file);
    ASSERT_TRUE(fresh) << file << " was not written";
    ASSERT_TRUE(committed) << file << " is not in the source tree";
    // Compared inside EXPECT_TRUE so that a difference prints the file's name and not the contents
    // of two whole files.
    EXPECT_TRUE(*fresh == *committed)
        << file << " differs from what art/ draws now: build the art target";
  }
  fs::remove_all(out);
}

// Bounds the tables in two ways: the number of rows, since loadMasterTables raises DataError for a
// table with more rows than it holds, and the cells, since a copy from outside a sheet would not
// find the picture.
TEST(ArtTables, StayWithinTheirRowsAndPointInsideTheirSheets) {
  base::Picture tiles = sheet("tiles.ppm");
  std::vector<int> codes = readTileCodes();
  std::vector<Cell> tileCells = readCells("mapxy.dat");
  EXPECT_LE(codes.size(), 100u);
  // Fatal, because the loop below reads both tables with the same index.
  ASSERT_EQ(codes.size(), tileCells.size());
  for (std::size_t k = 0; k < codes.size(); ++k) {
    EXPECT_GE(codes[k], 0);
    EXPECT_LE(codes[k], 120);
    // The right edge of the cell may touch the sheet's edge: column 15 ends at 32*15+32 = 512,
    // which just fits a sheet 512 wide.
    EXPECT_LE(32 * tileCells[k].x + 32, tiles.width()) << "code " << codes[k];
    EXPECT_LE(32 * tileCells[k].y + 32, tiles.height()) << "code " << codes[k];
  }
  // The codes with a meaning of their own must have a picture: doors, rough ground, the night,
  // and warps in both warp ranges.
  std::set<int> present(codes.begin(), codes.end());
  for (int code : {31, 32, 33, 34, 35, 74, 75, 80, 81, 82, 98, 40, 101}) {
    EXPECT_TRUE(present.count(code)) << "no picture for tile code " << code;
  }

  base::Picture characters = sheet("chars.ppm");
  base::Picture masks = sheet("masks.ppm");
  // The mask is read at the same coordinates as the character, so the two sheets must be of one
  // size.
  EXPECT_EQ(characters.width(), masks.width());
  EXPECT_EQ(characters.height(), masks.height());
  std::vector<Cell> people = readCells("ch1xy.dat");
  EXPECT_EQ(people.size(), 50u);
  for (const Cell& c : people) {
    EXPECT_LE(32 * c.x + 32, characters.width());
    EXPECT_LE(32 * c.y + 32, characters.height());
  }

  base::Picture monsters = sheet("monsters.ppm");
  EXPECT_EQ(monsters.width(), 16 * 32);
  EXPECT_EQ(monsters.height(), 4 * 32);
  std::vector<Cell> monsterCells = readCells("moncxy.dat");
  EXPECT_GE(monsterCells.size(), 34u);
  EXPECT_LE(monsterCells.size(), 65u);
  for (const Cell& c : monsterCells) {
    EXPECT_LT(c.x, 16);
    EXPECT_LT(c.y, 4);
  }

  base::Picture glyphs = sheet("glyphs.ppm");
  // 37 glyphs of 8 columns take 296 of the 303; the rest, and the rows below the sixteenth, must
  // be blank, which ArtGlyphs checks.
  EXPECT_EQ(glyphs.width(), 303);
  EXPECT_EQ(glyphs.height(), 19);
  std::vector<Cell> glyphCells = readCells("numxy.dat");
  EXPECT_LE(glyphCells.size(), 41u);
  ASSERT_GE(glyphCells.size(), 37u);
  for (int g = 0; g < 37; ++g) {
    // Glyph g stands in column g, and the glyph tests below rely on this when they read at 8 * g
    // without the table.
    EXPECT_EQ(glyphCells[static_cast<std::size_t>(g)].x, g) << "glyph " << g;
    EXPECT_EQ(glyphCells[static_cast<std::size_t>(g)].y, 0) << "glyph " << g;
  }

  base::Picture portrait = sheet("hero.ppm");
  EXPECT_EQ(portrait.width(), 32);
  EXPECT_EQ(portrait.height(), 32);
}

// Every character laid over several grounds the field's way, AND with the mask then XOR with the
// picture, leaves the ground untouched around it and shows its own colours inside.
TEST(ArtCharacters, LieOverAnyGroundWithTheirMasks) {
  base::Picture tiles = sheet("tiles.ppm");
  base::Picture characters = sheet("chars.ppm");
  base::Picture masks = sheet("masks.ppm");
  std::vector<int> codes = readTileCodes();
  std::vector<Cell> tileCells = readCells("mapxy.dat");
  std::vector<Cell> people = readCells("ch1xy.dat");

  auto tileOf = [&](int code) {
    for (std::size_t k = 0; k < codes.size(); ++k)
      if (codes[k] == code) return tileCells[k];
    // ADD_FAILURE does not leave the function, so a cell must still be returned; the first one
    // serves until the test ends as failed.
    ADD_FAILURE() << "no tile code " << code;
    return Cell{0, 0};
  };
  // Meadow, sand, wooden floor, cave floor, shallow water and the night.
  const int grounds[] = {0, 20, 37, 60, 74, 98};

  // Pictures are numbered from 1 in the messages, while the rows are read from 0.
  for (std::size_t k = 1; k <= people.size(); ++k) {
    const Cell& c = people[k - 1];
    int sx = 32 * c.x, sy = 32 * c.y;
    int inside = 0, coloured = 0, stray = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        base::Rgb m = masks.keptPixel(sx + x, sy + y), p = characters.keptPixel(sx + x, sy + y);
        // Only pure black and white work as a mask: AND with a grey would let some bits of the
        // ground through into the character.
        ASSERT_TRUE(m == kBlack || m == kWhite) << "picture " << k << " mask at " << x << "," << y;
        // Where the mask is white the ground is kept and then XORed with the picture, so a pixel
        // there that is not black would discolour the ground.
        if (m == kWhite && p != kBlack) ++stray;
        if (m == kBlack) ++inside;
        if (m == kBlack && p != kBlack) ++coloured;
      }
    }
    EXPECT_EQ(stray, 0) << "picture " << k << " is not black outside its mask";
    EXPECT_GT(inside, 60) << "picture " << k << " is empty";
    EXPECT_GT(coloured, inside / 2) << "picture " << k << " is mostly black";

    for (int code : grounds) {
      Cell t = tileOf(code);
      base::Picture field(32, 32);
      field.blit(0, 0, 32, 32, tiles, 32 * t.x, 32 * t.y, base::RasterOp::copy);
      // The order matters. AND with the black body clears the ground to 0 and the XOR that follows
      // puts the picture's colour in; outside, white keeps the ground and XOR with black changes
      // nothing. With XOR first, the AND would wipe the character to black.
      field.blit(0, 0, 32, 32, masks, sx, sy, base::RasterOp::andOp);
      field.blit(0, 0, 32, 32, characters, sx, sy, base::RasterOp::xorOp);
      int wrong = 0;
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
          bool body = masks.keptPixel(sx + x, sy + y) == kBlack;
          base::Rgb want = body ? characters.keptPixel(sx + x, sy + y)
                                : tiles.keptPixel(32 * t.x + x, 32 * t.y + y);
          // Counted rather than expected pixel by pixel, so a bad mask gives one message for each
          // ground and not up to 1024.
          if (field.keptPixel(x, y) != want) ++wrong;
        }
      }
      EXPECT_EQ(wrong, 0) << "picture " << k << " over tile code " << code;
    }
  }
}

// Ink of one glyph: the box of rows and columns that hold white, and its pixels.
struct Ink {
  int count = 0;
  // Each edge starts beyond the opposite side of the 8 by 16 cell, so the first white pixel sets
  // all four through min and max. A blank glyph keeps these values, with top greater than bottom.
  int top = 16, bottom = -1, left = 8, right = -1;
};

Ink inkOf(const base::Picture& strip, int glyph) {
  Ink ink;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      base::Rgb p = strip.keptPixel(8 * glyph + x, y);
      EXPECT_TRUE(p == kBlack || p == kWhite) << "glyph " << glyph << " is not white on black";
      if (p != kWhite) continue;
      ++ink.count;
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

TEST(ArtGlyphs, KeepTheShapesTheFormulaLayoutCountsOn) {
  base::Picture strip = sheet("glyphs.ppm");
  // Blank beyond the 37 cells and below the 16 rows.
  for (int y = 0; y < strip.height(); ++y)
    for (int x = (y < 16 ? 8 * 37 : 0); x < strip.width(); ++x)
      EXPECT_EQ(strip.keptPixel(x, y), kBlack);

  for (int g = 0; g < 37; ++g) {
    if (g == 35) continue;
    // The bounds checked below would also pass for a glyph without ink, so blank ones have to be
    // caught here.
    EXPECT_GT(inkOf(strip, g).count, 0) << "glyph " << g << " is blank";
  }
  EXPECT_EQ(inkOf(strip, 35).count, 0) << "the blank glyph erases, so it must be blank";

  // Inclusive limits within the glyph's cell. The ink may be smaller than the box but must not
  // leave it.
  struct Bounds {
    int glyph, top, bottom, left, right;
    const char* what;
  };
  const Bounds bounds[] = {
      {34, 0, 15, 2, 6, "the cursor keeps to pixel columns 2..6, which erasing at +2 covers"},
      {26, 0, 7, 0, 7, "the raised 2 keeps to the upper half"},
      {27, 0, 7, 0, 7, "the raised 3 keeps to the upper half"},
      {28, 0, 7, 0, 7, "the raised 4 keeps to the upper half"},
      {33, 8, 15, 0, 7, "the comma sits at the bottom"},
      {36, 8, 15, 0, 7, "the full stop sits at the bottom"},
  };
  for (const Bounds& b : bounds) {
    Ink ink = inkOf(strip, b.glyph);
    EXPECT_GE(ink.top, b.top) << b.what;
    EXPECT_LE(ink.bottom, b.bottom) << b.what;
    EXPECT_GE(ink.left, b.left) << b.what;
    EXPECT_LE(ink.right, b.right) << b.what;
  }

  // One pixel, counted within the glyph's cell, that must be white so that the strokes of
  // neighbouring pieces join.
  struct Spot {
    int glyph, x, y;
    const char* what;
  };
  const Spot spots[] = {
      {19, 7, 0,
       "the radical's top stroke reaches the top row at the right edge, where the bar goes on"},
      // The brace's right edge is column 6: the formula erases it one pixel further left than it
      // draws it, so column 7 would stay behind.
      {17, 6, 0, "the bracket's upper half starts at the top right corner"},
      {17, 0, 15, "the bracket's upper half ends at the bottom left corner"},
      {18, 0, 0, "the bracket's lower half starts at the top left corner"},
      {18, 6, 15, "the bracket's lower half ends at the bottom right corner"},
  };
  // The cell's left edge is added to the spot: glyph 19 at x 7 is column 8*19+7 = 159 of the
  // strip.
  for (const Spot& s : spots) EXPECT_EQ(strip.keptPixel(8 * s.glyph + s.x, s.y), kWhite) << s.what;
}

TEST(ArtMonsters, EveryMonsterHasAPictureOfItsOwn) {
  base::Picture strip = sheet("monsters.ppm");
  std::vector<Cell> cells = readCells("moncxy.dat");
  std::vector<std::vector<base::Rgb>> seen;
  for (std::size_t m = 1; m <= cells.size(); ++m) {
    std::vector<base::Rgb> pixels;
    int drawn = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        base::Rgb p = strip.keptPixel(32 * cells[m - 1].x + x, 32 * cells[m - 1].y + y);
        pixels.push_back(p);
        if (p != kBlack) ++drawn;
      }
    }
    // More than 100 of the cell's 1024 pixels must be other than black, so an empty or nearly
    // empty cell fails.
    EXPECT_GT(drawn, 100) << "monster " << m << " is hardly drawn";
    // Compares with the monsters before this one only, which covers each pair once. The pixels are
    // compared and not the cells, so a picture copied to a second cell is found too.
    for (std::size_t other = 0; other < seen.size(); ++other) {
      EXPECT_NE(seen[other], pixels)
          << "monsters " << other + 1 << " and " << m << " look the same";
    }
    // Added after the comparison, or each monster would be found equal to itself.
    seen.push_back(pixels);
  }
}

}  // namespace
