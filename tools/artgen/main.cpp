// artgen: draws the game's picture sheets from art/ and writes them with their position tables.
//
//   artgen ART_DIR OUTPUT_ROOT
//
// writes OUTPUT_ROOT/data/GRA1 (sheets, icon, title banner, tables), OUTPUT_ROOT/docs/tiles.md and
// OUTPUT_ROOT/docs/art.png. The same sources always give the same bytes.
#include <QBuffer>
#include <QByteArray>
#include <QCommandLineParser>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "art_book.h"
#include "common/qt_command_line.h"
#include "maps/tiles.h"
#include "sheets.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

// Creates missing parent folders and replaces the whole file. Binary mode keeps picture bytes and
// the tables' CR LF from being translated on platforms that rewrite line ends.
void writeBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open stays failed through the write, so this test covers the open as
  // well.
  if (!out) throw ArtError(path.string() + ": cannot be written");
}

// A binary PPM (P6, maxval 255), the form the game's picture loader reads.
std::string ppm(const Canvas& c) {
  std::string out = "P6\n" + std::to_string(c.width) + " " + std::to_string(c.height) + "\n255\n";
  // Pixels hold 0xRRGGBB, and the shifts give the red, green, blue order of P6: 0xf0d890 becomes
  // the bytes F0 D8 90. PPM has no transparency, so canvases passed here must have had their clear
  // pixels replaced or refused beforehand, as buildSheets does.
  for (Pixel p : c.pixels) {
    out += static_cast<char>((p >> 16) & 0xFF);
    out += static_cast<char>((p >> 8) & 0xFF);
    out += static_cast<char>(p & 0xFF);
  }
  return out;
}

// Clear pixels stay see-through in the PNG files; scale enlarges without smoothing.
std::string png(const Canvas& c, int scale = 1) {
  QImage image(c.width * scale, c.height * scale, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Integer division repeats each source pixel: at scale 3 the output columns 0 to 2 read
      // source column 0, and 3 to 5 read column 1.
      Pixel p = c.at(x / scale, y / scale);
      // The canvas pixel carries no alpha, so full opacity is added here; without it the coloured
      // pixels would be written as transparent.
      image.setPixel(x, y, p == kClear ? 0u : 0xFF000000u | static_cast<unsigned>(p));
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw ArtError("PNG writing failed");
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The records of a position table: plain numbers, comma separated, CR LF; being ASCII they are
// already CP932.
std::string table(const std::vector<std::vector<int>>& rows) {
  std::string out;
  for (const auto& row : rows) {
    // The comma goes before each field but the first, so {2, 1} gives "2,1" with no trailing
    // separator.
    for (std::size_t k = 0; k < row.size(); ++k) out += (k ? "," : "") + std::to_string(row[k]);
    out += "\r\n";
  }
  return out;
}

// Words for the class column of the page. The default covers ground and also catches a class that
// has no case of its own here.
std::string tileClass(int code) {
  switch (maps::tileClass(code)) {
    case maps::TileClass::door:
      return "door";
    case maps::TileClass::warpGround:
      return "warp";
    case maps::TileClass::rough1:
      return "rough 1 (boat)";
    case maps::TileClass::rough2:
      return "rough 2 (marsh)";
    case maps::TileClass::rough3:
      return "rough 3 (mountain)";
    case maps::TileClass::wall:
      return "wall";
    default:
      return "ground";
  }
}

// Ascending codes as runs: "0..30, 36..39".
std::string runs(const std::vector<int>& list) {
  std::string out;
  // j runs to the last code of an unbroken run, then i jumps past it: 0, 1, 2, 5 gives "0..2, 5".
  // The list must be ascending without duplicates, since a repeated or smaller code would start a
  // new run.
  for (std::size_t i = 0; i < list.size();) {
    std::size_t j = i;
    while (j + 1 < list.size() && list[j + 1] == list[j] + 1) ++j;
    out += (out.empty() ? "" : ", ") + std::to_string(list[i]) +
           (j > i ? ".." + std::to_string(list[j]) : "");
    i = j + 1;
  }
  return out;
}

// The map codes of a class, as the game's table sorts them.
std::string codesOf(maps::TileClass c) {
  // Asks the game's own classifier about each code from 0 to the highest, whether or not
  // tile_codes.txt gives it a picture, so a class row can name codes that the later tables lack.
  std::vector<int> list;
  for (int code = 0; code <= maps::highestTileCode; ++code)
    if (maps::tileClass(code) == c) list.push_back(code);
  return runs(list);
}

// Builds the page in three parts: fixed prose with class lists from codesOf, then one row per
// picture, then one row per code. The prose names particular codes by hand, so renumbering tiles
// means editing it here too.
std::string tilesDoc(const Sheets& s) {
  std::ostringstream md;
  md << "# Tile codes\n\n"
     << "The codes a map row may hold, what each one shows and how the hero meets it. This page "
        "and\n"
     << "the tile sheet `data/GRA1/tiles.ppm` are written together by `tools/artgen` from\n"
     << "`art/tile_codes.txt` and `art/tiles.art`; change those and run the `art` target, never "
        "this\n"
     << "page. `docs/art.png` shows every tile cell at twice its size with its codes under it.\n\n"
     << "## How a code works\n\n"
     << "- The number selects the picture and the class; the **last digit is the encounter "
        "weight**\n"
     << "  (0 calm .. 9 dangerous: a heavier square brings monsters more often and favours the "
        "map's\n"
     << "  stronger monster slots). Codes that differ only in their last digit show one picture.\n"
     << "- Weights only matter on maps with monsters; in villages and houses any code of the "
        "right\n"
     << "  picture will do.\n"
     << "- A code missing from the table below has no picture of its own and shows tile cell 0\n"
     << "  (meadow); do not use one.\n\n"
     << "| Class | Codes | The hero stepping on it |\n"
     << "|---|---|---|\n"
     << "| ground | " << codesOf(maps::TileClass::ground) << " | walks on |\n"
     << "| door | " << codesOf(maps::TileClass::door)
     << " | the key door check: 31 silver key, 32 gold key, 33 magic key, 34 a door "
        "no key opens, 35 the adventure door (all three crests) |\n"
     << "| warp | " << codesOf(maps::TileClass::warpGround)
     << " | is carried to the warp's map when one of the map's four warp "
        "records names the square; elsewhere plain ground |\n"
     << "| rough 1 | " << codesOf(maps::TileClass::rough1)
     << " | needs the small boat (`passLevel` 1); hero pictures 9, 10 |\n"
     << "| rough 2 | " << codesOf(maps::TileClass::rough2)
     << " | needs the marsh boots (`passLevel` 2); hero pictures 11, 12 |\n"
     << "| rough 3 | " << codesOf(maps::TileClass::rough3)
     << " | needs the climbing gear (`passLevel` 3); hero pictures 13, 14 |\n"
     << "| wall | " << codesOf(maps::TileClass::wall)
     << " | steps back; 98 is also the night that covers the field at the inn |\n\n"
     << "## Building with them\n\n"
     << "- A house: one or two rows of roof (88) over a row of house wall (87) holding a house "
        "door\n"
     << "  (44) or a shop door (45); inside, wooden floor (37) with counters (90), shelves (91),\n"
     << "  beds (97) and tables (99), and a doormat (107) on the way out.\n"
     << "- A cave: cave wall (86) around cave floor (60..69), entered by a cave mouth (41) set in "
        "cave\n"
     << "  wall or rock (85) on the field; stairs 101, 102 inside.\n"
     << "- A tower or a castle: tower wall (93) or castle wall (92) with its door (42) or gate "
        "(43),\n"
     << "  stone floor (76..79) and stairs 103, 104 inside; the sanctuary has marble floor (39),\n"
     << "  sanctuary walls (94), its gate (48) and stairs 108, 109.\n"
     << "- Chest squares can be shown by 28 (caves) and 29 (towers); the chest itself is the "
        "map's\n"
     << "  chest record, the picture stays the same once it is opened.\n\n"
     << "## The pictures\n\n"
     << "| Picture (cell) | 名前 | Codes | Class |\n"
     << "|---|---|---|---|\n";
  // byPicture sorts by name, so order keeps the pictures as they first appear in s.codes, which is
  // by their lowest code. The codes gathered per picture stay ascending for the same reason, as
  // runs needs.
  std::vector<std::string> order;
  std::map<std::string, std::vector<int>> byPicture;
  for (const TileCode& t : s.codes) {
    if (!byPicture.count(t.picture)) order.push_back(t.picture);
    byPicture[t.picture].push_back(t.code);
  }
  for (const std::string& picture : order) {
    const auto& list = byPicture[picture];
    std::string ranges = runs(list);
    // Finds the entry with the picture's lowest code. The cell is the same for all codes of a
    // picture, because readTileCodes looks it up by picture name; the Japanese name and the class
    // shown are those of this first code.
    const TileCode* first = nullptr;
    for (const TileCode& t : s.codes)
      if (t.picture == picture && !first) first = &t;
    md << "| `" << picture << "` (" << first->cell << ") | " << first->japanese << " | " << ranges
       << " | " << tileClass(first->code) << " |\n";
  }
  md << "\n## Every code\n\n"
     << "| Code | 名前 | Name and use | Class | Weight | Picture (cell: column, row) |\n"
     << "|---|---|---|---|---|---|\n";
  for (const TileCode& t : s.codes) {
    // Cells are numbered row by row: with 16 columns, cell 18 is column 2, row 1.
    int col = t.cell % s.tileColumns, row = t.cell / s.tileColumns;
    md << "| " << t.code << " | " << t.japanese << " | " << t.english << " | " << tileClass(t.code)
       << " | " << t.code % 10 << " | " << t.cell << ": " << col << ", " << row << " `" << t.picture
       << "` |\n";
  }
  // The picture count covers pictures that some code uses, not all cells on the sheet.
  md << "\n"
     << s.codes.size() << " codes, " << order.size() << " pictures on a " << s.tiles.width << " by "
     << s.tiles.height << " sheet of 32-pixel cells.\n";
  return md.str();
}

// Writes pictures first, then position tables, then the two documents. The tables and the pictures
// must come from the same Sheets, as the tables give cell positions on those pictures.
void writeAll(const Sheets& s, const fs::path& root) {
  fs::path gra = root / "data" / "GRA1";
  writeBytes(gra / "tiles.ppm", ppm(s.tiles));
  writeBytes(gra / "chars.ppm", ppm(s.characters));
  writeBytes(gra / "masks.ppm", ppm(s.masks));
  writeBytes(gra / "monsters.ppm", ppm(s.monsters));
  writeBytes(gra / "glyphs.ppm", ppm(s.glyphs));
  writeBytes(gra / "hero.ppm", ppm(s.portrait));
  writeBytes(gra / "title.ppm", ppm(s.title));
  // Multiples of 32 enlarge the 32-pixel icon and the others the 16-pixel one, so each factor is
  // whole: 48 is 3 times 16, and 512 is 16 times 32.
  for (int size : {16, 32, 48, 64, 128, 256, 512}) {
    const Canvas& icon = size % 32 == 0 ? s.icon32 : s.icon16;
    writeBytes(gra / ("icon" + std::to_string(size) + ".png"), png(icon, size / icon.width));
  }

  // Table values are columns and rows in cells, not pixels. codes and places are filled in one
  // loop, so line n of mapban.dat and line n of mapxy.dat speak of the same tile code.
  std::vector<std::vector<int>> codes, places, characters, monsters, glyphs;
  for (const TileCode& t : s.codes) {
    codes.push_back({t.code});
    places.push_back({t.cell % s.tileColumns, t.cell / s.tileColumns});
  }
  // Starts at 1, so the first record belongs to character picture 1 and cell 0 gets none.
  for (int k = 1; k < kCharacterCells; ++k)
    characters.push_back({k % s.characterColumns, k / s.characterColumns});
  // Monster numbers start at 1 but cells at 0: monster 17 is cell 16, which lies at column 0, row
  // 1.
  for (int m = 1; m <= s.monsterCount; ++m)
    monsters.push_back({(m - 1) % kMonsterColumns, (m - 1) / kMonsterColumns});
  // Glyphs count from 0, so here the first record is glyph 0, the order in which formula-png reads
  // numxy.dat.
  for (int g = 0; g < kGlyphCount; ++g) glyphs.push_back({g, 0});
  writeBytes(gra / "mapban.dat", table(codes));
  writeBytes(gra / "mapxy.dat", table(places));
  writeBytes(gra / "ch1xy.dat", table(characters));
  writeBytes(gra / "moncxy.dat", table(monsters));
  writeBytes(gra / "numxy.dat", table(glyphs));

  writeBytes(root / "docs" / "tiles.md", tilesDoc(s));
  writeBytes(root / "docs" / "art.png", png(contactSheet(s)));
}

}  // namespace

int main(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Draws the picture sheets and writes their position tables, docs/tiles.md and docs/art.png\n"
      "from the picture sources in ART_DIR into the source tree OUTPUT_ROOT.");
  parser.addPositionalArgument("ART_DIR", "the folder of the picture sources (art/)");
  parser.addPositionalArgument("OUTPUT_ROOT", "the source tree the sheets are written into");
  if (auto status = tools::readCommandLine(parser, argc, argv, "artgen", 2, 2)) return *status;
  const std::string artDir = parser.positionalArguments()[0].toStdString();
  try {
    ArtBook book;
    book.readFolder(artDir);
    Sheets sheets = buildSheets(book, artDir);
    writeAll(sheets, parser.positionalArguments()[1].toStdString());
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
