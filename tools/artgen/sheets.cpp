/*
 * Turns the art book into finished game sheets and draws them all on one contact sheet.
 * buildSheets checks each sheet's cell size and count, settles what becomes of clear pixels, and
 * then reads the tile codes and the sample scene; any breach ends in an ArtError. contactSheet
 * works from the resulting Sheets alone and lays its sections downwards, each step handing on the
 * next free y. It relies on what buildSheets has established: codes in ascending order, cells that
 * exist on the tile sheet, and a field of 12 rows by 20.
 */
#include "sheets.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "art_book.h"
#include "label_font.h"

namespace artgen {

namespace {

// Parts are trimmed and empty ones between separators are kept, but getline yields nothing after a
// final separator: "a|b|" gives two parts, and an empty string gives none.
std::vector<std::string> split(const std::string& s, char by) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, by)) parts.push_back(trim(part));
  return parts;
}

// Takes digits alone, so signs, inner blanks and an empty string are refused, and a result is at
// least 0. Digits too large for an int make stoi throw std::out_of_range, which main catches like
// an ArtError.
int toNumber(const std::string& s, const std::string& where) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) {
    throw ArtError(where + ": " + s + " is not a whole number");
  }
  return std::stoi(s);
}

// Lays cells out at full rows of the sheet's width.
Canvas padRows(const Canvas& c, int width, int rows) {
  // The size follows from width and rows, not from c, so a partly filled last row still becomes a
  // full one.
  Canvas out(width, rows * kCell);
  out.stamp(c, 0, 0);
  return out;
}

// Reads lines of the form codes | picture | 名前 | name, where codes may be a list such as "5,
// 60-69", and adds one TileCode per single code. Needs the tile sheet, since a picture's cell
// number is its index in tiles.cells.
void readTileCodes(Sheets& s, const Sheet& tiles, const std::filesystem::path& path) {
  auto lines = readLines(path);
  // Spans the whole file, so a code claimed on two different lines is refused too.
  std::set<int> seen;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Line numbers in messages count from 1 and include blank and comment lines, as an editor
    // shows them.
    std::string where = "tile_codes.txt:" + std::to_string(i + 1);
    std::string t = trim(lines[i]);
    if (t.empty() || t[0] == '#') continue;
    auto parts = split(t, '|');
    if (parts.size() != 4) throw ArtError(where + ": expected codes | picture | 名前 | name");
    auto it = std::find(tiles.cells.begin(), tiles.cells.end(), parts[1]);
    if (it == tiles.cells.end())
      throw ArtError(where + ": " + parts[1] + " is not on the tile sheet");
    int cell = static_cast<int>(it - tiles.cells.begin());
    for (const std::string& range : split(parts[0], ',')) {
      auto dash = range.find('-');
      // Without a dash, substr(0, npos) is the whole text and the range is one code. The halves
      // are not trimmed again, so "60-69" is read while "60 - 69" is refused by toNumber.
      int from = toNumber(range.substr(0, dash), where);
      int to = dash == std::string::npos ? from : toNumber(range.substr(dash + 1), where);
      for (int code = from; code <= to; ++code) {
        // Tested per code, so a range that begins inside the limit but runs past it, such as
        // 118-125, fails when it reaches 121.
        if (code > highestTileCode) throw ArtError(where + ": tile codes end at 120");
        if (!seen.insert(code).second)
          throw ArtError(where + ": code " + std::to_string(code) + " twice");
        s.codes.push_back({code, parts[1], cell, parts[2], parts[3]});
      }
    }
  }
  if (s.codes.size() > static_cast<std::size_t>(kTileTableRows)) {
    throw ArtError("tile_codes.txt: the tile tables hold at most 100 codes");
  }
  // The file may list codes in any order; the run builders runs and codeList and the page's tables
  // need them ascending.
  std::sort(s.codes.begin(), s.codes.end(),
            [](const TileCode& a, const TileCode& b) { return a.code < b.code; });
}

// A line with a comma is a row of the field, any other line a person as picture, column and row.
// The two kinds may be mixed, because rows stack up in file order among themselves.
void readScene(Sheets& s, const std::filesystem::path& path) {
  auto lines = readLines(path);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string where = "scene.txt:" + std::to_string(i + 1);
    std::string t = trim(lines[i]);
    if (t.empty() || t[0] == '#') continue;
    if (t.find(',') != std::string::npos) {
      std::vector<int> row;
      // Codes are not compared with tile_codes.txt here; contactSheet shows one without an entry
      // as cell 0.
      for (const auto& code : split(t, ',')) row.push_back(toNumber(code, where));
      if (row.size() != 20) throw ArtError(where + ": a field row holds 20 codes");
      s.sceneCodes.push_back(row);
    } else {
      std::istringstream in(t);
      ScenePerson p;
      if (!(in >> p.picture >> p.column >> p.row))
        throw ArtError(where + ": expected picture column row");
      s.scenePeople.push_back(p);
    }
  }
  if (s.sceneCodes.size() != 12) throw ArtError("scene.txt: the field has 12 rows");
}

}  // namespace

// Each sheet passes its checks before it is drawn and stored. The tile sheet comes first because
// its cell names are needed again for readTileCodes near the end.
Sheets buildSheets(ArtBook& book, const std::filesystem::path& artDir) {
  Sheets s;
  s.palette = book.palette();

  const Sheet& tiles = book.sheet("tiles");
  if (tiles.cellWidth != kCell || tiles.cellHeight != kCell)
    throw ArtError(tiles.where + ": tiles are 32x32");
  s.tileColumns = tiles.columns;
  for (const std::string& name : tiles.cells) {
    // A cell named "-" has no picture to test; clear pixels left there turn black below.
    if (name == "-") continue;
    for (Pixel p : book.picture(name).pixels)
      if (p == kClear)
        throw ArtError(tiles.where + ": tile " + name + " must cover its whole cell");
  }
  // Rounds the row count up: 35 cells in 16 columns take (35 + 15) / 16 = 3 rows.
  s.tiles = padRows(book.drawSheet("tiles"), tiles.columns * kCell,
                    (static_cast<int>(tiles.cells.size()) + tiles.columns - 1) / tiles.columns);
  for (Pixel& p : s.tiles.pixels)
    if (p == kClear) p = 0x000000;

  const Sheet& chars = book.sheet("chars");
  if (chars.cellWidth != kCell || chars.cellHeight != kCell ||
      chars.cells.size() != kCharacterCells) {
    throw ArtError(chars.where + ": the character sheet holds 51 cells of 32x32");
  }
  s.characterColumns = chars.columns;
  int charRows = (kCharacterCells + chars.columns - 1) / chars.columns;
  Canvas c = padRows(book.drawSheet("chars"), chars.columns * kCell, charRows);
  // Picture and mask are two halves of one drawing rule. A body pixel gets mask 0, which wipes the
  // ground, and keeps its colour; an empty one gets mask 0xFFFFFF, which keeps the ground, and
  // picture 0, which changes nothing under XOR.
  s.masks = c;
  for (std::size_t i = 0; i < c.pixels.size(); ++i) {
    // Must be read before the picture pixel is overwritten. Testing for clear and not for black
    // lets black outlines count as body.
    bool body = c.pixels[i] != kClear;
    s.masks.pixels[i] = body ? 0x000000 : 0xFFFFFF;
    if (!body) c.pixels[i] = 0x000000;
  }
  s.characters = c;

  const Sheet& monsters = book.sheet("monsters");
  if (monsters.columns != kMonsterColumns || monsters.cellWidth != kCell ||
      monsters.cellHeight != kCell ||
      monsters.cells.size() > static_cast<std::size_t>(kMonsterColumns * kMonsterRows)) {
    throw ArtError(monsters.where + ": the monster strip is 16 cells of 32x32 to a row, 4 rows");
  }
  s.monsterCount = static_cast<int>(monsters.cells.size());
  // The sheet has all four rows however many monsters there are; monsterCount tells how many cells
  // are in use.
  s.monsters = padRows(book.drawSheet("monsters"), kMonsterColumns * kCell, kMonsterRows);
  for (Pixel& p : s.monsters.pixels)
    if (p == kClear) p = 0x000000;

  const Sheet& glyphs = book.sheet("glyphs");
  if (glyphs.cellWidth != 8 || glyphs.cellHeight != 16 || glyphs.cells.size() != kGlyphCount ||
      glyphs.columns != kGlyphCount) {
    throw ArtError(glyphs.where + ": the glyph strip is 37 cells of 8x16 in one row");
  }
  // The 37 cells fill 296 by 16 pixels of the 303 by 19 strip, leaving 7 columns at the right and
  // 3 rows at the bottom black.
  s.glyphs = Canvas(kGlyphStripWidth, kGlyphStripHeight, 0x000000);
  s.glyphs.stamp(book.drawSheet("glyphs"), 0, 0);
  for (Pixel p : s.glyphs.pixels) {
    if (p != 0x000000 && p != 0xFFFFFF)
      throw ArtError(glyphs.where + ": glyphs are white on black");
  }

  // Checks the size alone and does not look at transparency. The portrait's clear pixels are
  // painted black just after, while the icons keep theirs for the PNG files.
  auto opaque = [&](const std::string& name, int size) {
    Canvas p = book.picture(name);
    if (p.width != size || p.height != size)
      throw ArtError(name + " must be " + std::to_string(size) + " square");
    return p;
  };
  s.portrait = opaque("portrait", kCell);
  for (Pixel& p : s.portrait.pixels)
    if (p == kClear) p = 0x000000;
  s.icon16 = opaque("icon16", 16);
  s.icon32 = opaque("icon32", 32);

  // The banner is copied as it is, so it must paint the window's navy itself wherever it is empty.
  s.title = book.picture("title");
  if (s.title.width != kTitleWidth || s.title.height != kTitleHeight)
    throw ArtError("title must be 640x90");
  for (Pixel p : s.title.pixels)
    if (p == kClear) throw ArtError("title must cover its whole picture");

  readTileCodes(s, tiles, artDir / "tile_codes.txt");
  readScene(s, artDir / "scene.txt");
  return s;
}

namespace {

// Colours are 0xRRGGBB. kSmall is dimmer than kNumber, so second lines and lower-case palette keys
// stand back.
constexpr Pixel kBoard = 0x1c1c24;
constexpr Pixel kHeading = 0xf0d890;
constexpr Pixel kNumber = 0xd8d8e0;
constexpr Pixel kSmall = 0x9aa0b0;
constexpr int kMargin = 16;

// Copies a block enlarged by scale; clear pixels leave the board showing.
void scaled(Canvas& board, const Canvas& from, int sx, int sy, int w, int h, int x, int y,
            int scale) {
  for (int j = 0; j < h * scale; ++j) {
    for (int i = 0; i < w * scale; ++i) {
      // At scale 2, i = 0 and 1 both read source column sx, and 2 and 3 read sx + 1.
      Pixel p = from.at(sx + i / scale, sy + j / scale);
      if (p != kClear) board.set(x + i, y + j, p);
    }
  }
}

std::string codeList(const std::vector<int>& codes) {
  std::string out;
  // Same grouping as the page's lists but in a tighter form, as it must fit under a cell: 60, 61,
  // 62, 65 becomes "60-62,65". Needs ascending codes.
  for (std::size_t i = 0; i < codes.size();) {
    std::size_t j = i;
    while (j + 1 < codes.size() && codes[j + 1] == codes[j] + 1) ++j;
    if (!out.empty()) out += ",";
    out += std::to_string(codes[i]);
    if (j > i) out += "-" + std::to_string(codes[j]);
    i = j + 1;
  }
  return out;
}

// One sheet at 2x, cells apart, each with its number under it (and a second, smaller line).
int cellGrid(Canvas& board, int y, const Canvas& sheet, int cellW, int cellH, int columns,
             int count, const std::vector<std::string>& numbers,
             const std::vector<std::string>& notes) {
  // A 32-pixel cell gets a slot of 68 by 84. In the 20 rows below the picture the number takes
  // rows 2 to 11 at scale 2 and the note rows 14 to 18, so neither touches the next slot.
  int slotW = cellW * 2 + 4, slotH = cellH * 2 + 20;
  for (int k = 0; k < count; ++k) {
    int col = k % columns, row = k / columns;
    int x = kMargin + col * slotW, top = y + row * slotH;
    scaled(board, sheet, col * cellW, row * cellH, cellW, cellH, x, top, 2);
    const std::string& n = numbers[static_cast<std::size_t>(k)];
    int scale = cellW >= 32 ? 2 : 1;
    // Centres the number: "12" at scale 2 is 14 wide, so under a 64-pixel picture it starts (64 -
    // 14) / 2 = 25 pixels in.
    drawLabel(board, x + (cellW * 2 - labelWidth(n, scale)) / 2, top + cellH * 2 + 2, n, kNumber,
              scale);
    if (k < static_cast<int>(notes.size())) {
      const std::string& note = notes[static_cast<std::size_t>(k)];
      // A note wider than the picture would get a negative offset; it starts at the picture's left
      // edge instead and runs out to the right.
      drawLabel(board, x + std::max(0, (cellW * 2 - labelWidth(note)) / 2), top + cellH * 2 + 14,
                note, kSmall);
    }
  }
  // Returns the first y below the grid, counting a partly filled row as a full one; a count of 0
  // returns y unchanged.
  return y + ((count + columns - 1) / columns) * slotH;
}

int heading(Canvas& board, int y, const std::string& text) {
  drawLabel(board, kMargin, y, text, kHeading, 2);
  return y + 16;
}

std::vector<std::string> counting(int from, int count) {
  std::vector<std::string> out;
  for (int k = 0; k < count; ++k) out.push_back(std::to_string(from + k));
  return out;
}

}  // namespace

Canvas contactSheet(const Sheets& s) {
  // Sixteen slots of 68 pixels and two margins make 1120.
  int width = 2 * kMargin + 16 * (2 * kCell + 4);
  // The height is known only after the last section, so drawing goes on a tall board and the used
  // rows are copied out at the end. New sections must keep the total within 4000 rows.
  Canvas board(width, 4000, kBoard);
  int y = kMargin;
  drawLabel(board, kMargin, y, "MIRUKADORA PICTURES", kHeading, 3);
  y += 26;

  int tileCells = (s.tiles.width / kCell) * (s.tiles.height / kCell);
  std::vector<std::string> tileNotes(static_cast<std::size_t>(tileCells));
  std::vector<std::vector<int>> perCell(static_cast<std::size_t>(tileCells));
  // Inverts the code table: codes sharing a cell gather in one list, ascending like s.codes. Cells
  // without codes get an empty note, which draws nothing.
  for (const TileCode& t : s.codes) perCell[static_cast<std::size_t>(t.cell)].push_back(t.code);
  for (int k = 0; k < tileCells; ++k)
    tileNotes[static_cast<std::size_t>(k)] = codeList(perCell[static_cast<std::size_t>(k)]);
  y = heading(board, y, "TILES  (CELL NUMBER, TILE CODES UNDER IT)");
  y = cellGrid(board, y, s.tiles, kCell, kCell, s.tileColumns, tileCells, counting(0, tileCells),
               tileNotes) +
      8;

  y = heading(board, y, "CHARACTERS  (CELL = PICTURE NUMBER)");
  y = cellGrid(board, y, s.characters, kCell, kCell, s.characterColumns, kCharacterCells,
               counting(0, kCharacterCells), {}) +
      8;
  y = heading(board, y, "MASKS");
  y = cellGrid(board, y, s.masks, kCell, kCell, s.characterColumns, kCharacterCells,
               counting(0, kCharacterCells), {}) +
      8;

  y = heading(board, y, "MONSTERS  (MONSTER NUMBER)");
  y = cellGrid(board, y, s.monsters, kCell, kCell, kMonsterColumns, s.monsterCount,
               counting(1, s.monsterCount), {}) +
      8;

  y = heading(board, y, "GLYPHS  (GLYPH NUMBER)");
  y = cellGrid(board, y, s.glyphs, 8, 16, kGlyphCount, kGlyphCount, counting(0, kGlyphCount), {}) +
      8;

  y = heading(board, y, "PORTRAIT AND ICON  (2X, THEN 1X)");
  int x = kMargin;
  scaled(board, s.portrait, 0, 0, kCell, kCell, x, y, 2);
  x += 2 * kCell + 12;
  scaled(board, s.portrait, 0, 0, kCell, kCell, x, y, 1);
  x += kCell + 24;
  scaled(board, s.icon32, 0, 0, 32, 32, x, y, 2);
  x += 64 + 12;
  for (int size : {16, 32, 48, 64}) {
    const Canvas& icon = size % 32 == 0 ? s.icon32 : s.icon16;
    scaled(board, icon, 0, 0, icon.width, icon.height, x, y, size / icon.width);
    x += size + 12;
  }
  y += 2 * kCell + 16;

  y = heading(board, y, "TITLE BANNER AT 1X");
  board.stamp(s.title, kMargin, y);
  y += kTitleHeight + 16;

  y = heading(board, y, "THE FIELD AT 1X");
  Canvas field(640, 384);
  for (int r = 0; r < 12; ++r) {
    for (int c = 0; c < 20; ++c) {
      int code = s.sceneCodes[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      // A scene code without a table entry falls back to cell 0, as the tile page says of such
      // codes.
      int cell = 0;
      for (const TileCode& t : s.codes)
        if (t.code == code) cell = t.cell;
      int sx = (cell % s.tileColumns) * kCell, sy = (cell / s.tileColumns) * kCell;
      for (int j = 0; j < kCell; ++j)
        for (int i = 0; i < kCell; ++i)
          field.set(c * kCell + i, r * kCell + j, s.tiles.at(sx + i, sy + j));
    }
  }
  // Characters go over the ground the game's way: AND with the mask, then XOR with the picture.
  for (const ScenePerson& p : s.scenePeople) {
    int sx = (p.picture % s.characterColumns) * kCell,
        sy = (p.picture / s.characterColumns) * kCell;
    for (int j = 0; j < kCell; ++j) {
      for (int i = 0; i < kCell; ++i) {
        // Columns and rows of people count from 1: column 3, row 2 puts the top-left pixel at (64,
        // 32).
        int fx = (p.column - 1) * kCell + i, fy = (p.row - 1) * kCell + j;
        Pixel ground = field.at(fx, fy);
        // Over ground 0x208040 an empty pixel gives (0x208040 & 0xFFFFFF) ^ 0, the ground again; a
        // body pixel gives (0x208040 & 0) ^ colour, the colour itself.
        field.set(fx, fy, (ground & s.masks.at(sx + i, sy + j)) ^ s.characters.at(sx + i, sy + j));
      }
    }
  }
  board.stamp(field, kMargin, y);
  y += 384 + 16;

  y = heading(board, y, "PALETTE");
  x = kMargin;
  for (const Colour& c : s.palette) {
    // Swatches step by 40 pixels, and one that would cross the right margin opens a new row: 27
    // fit between the margins.
    if (x + 40 > width - kMargin) {
      x = kMargin;
      y += 34;
    }
    for (int j = 0; j < 20; ++j)
      for (int i = 0; i < 32; ++i) board.set(x + i, y + j, c.rgb);
    // The font has capitals only; lower-case keys are told by a dimmer ink.
    bool lower = std::islower(static_cast<unsigned char>(c.key)) != 0;
    // The 3-pixel letter is centred under the 32-pixel swatch and ends at row 28 of the 34 a
    // palette row takes.
    drawLabel(board, x + 14, y + 23, std::string(1, c.key), lower ? kSmall : kNumber);
    x += 40;
  }
  y += 34 + kMargin;

  // Trims the board to the rows in use; y already includes the last palette row and the bottom
  // margin.
  Canvas out(width, y, kBoard);
  for (int j = 0; j < y; ++j)
    for (int i = 0; i < width; ++i) out.set(i, j, board.at(i, j));
  return out;
}

}  // namespace artgen
