#include "maps/map_file.h"

#include "base/data_error.h"
#include "base/records.h"
#include "maps/tiles.h"
#include "world/person_kinds.h"

namespace maps {

namespace {

using base::RecordReader;
using base::Text;
using world::I2;

// One record of a map file: its fields must all stand on one line, neither fewer nor more.
class Record {
 public:
  Record(RecordReader& file, std::string what, int fields)
      : file_(file), what_(std::move(what)), fields_(fields), startLine_(file.line()) {
    if (file_.atEnd()) {
      file_.fail("expected " + description() + ", found the end of the file");
    }
  }

  Text text() {
    Text t = file_.readText();
    checkLine();
    return t;
  }
  I2 number() {
    I2 n = file_.readI2();
    checkLine();
    return n;
  }
  // A person's kind picks its pictures, two to a kind after the hero's twelve: kinds 1 to 18 have
  // them, and a kind of value 0 stands for no person.
  I2 kind() {
    Text k = text();
    double v = base::numericValue(k);
    if (v != 0 && (v != base::wholeValue(k) || v < 1 || v > 18)) {
      file_.fail("expected a person kind from 1 to 18 (or 0 for none) in " + what_ + ", found \"" +
                 base::toUtf8(k) + "\"");
    }
    return static_cast<I2>(v);
  }
  // A monster slot names a monster file and a rotation counter of monsters 1 to 34; a slot of
  // value 0 or an empty one names none.
  I2 monster(int slot) {
    Text m = text();
    double v = base::numericValue(m);
    if (v != 0 && (v != base::wholeValue(m) || v < 1 || v > 34)) {
      file_.fail("expected a monster number from 1 to 34 in monster slot " + std::to_string(slot) +
                 ", found \"" + base::toUtf8(m) + "\"");
    }
    return static_cast<I2>(v);
  }
  // An arrival square with a column must have its row on the map too: a hero put on row 0
  // stands on no square and would be saved where no game can start again.
  void arrivalRow(I2 column, I2 row) {
    if (column != 0 && row == 0)
      file_.fail("expected a row from 1 to 12 with the arrival column " + std::to_string(column) +
                 " in " + what_ + ", found 0");
  }
  I2 coordinate(int highest) {
    I2 n = number();
    if (n < 0 || n > highest) {
      file_.fail("expected a " + std::string(highest == 20 ? "column" : "row") + " from 0 to " +
                 std::to_string(highest) + " in " + what_ + ", found " + std::to_string(n));
    }
    return n;
  }
  // The record must end where its last field ended.
  void end() {
    bool lineEnded =
        file_.line() == startLine_ + 1 || (file_.line() == startLine_ && file_.atEnd());
    if (!lineEnded) file_.fail("expected " + description() + ", found more");
  }

 private:
  std::string description() const {
    return what_ + " (" + std::to_string(fields_) + (fields_ == 1 ? " field)" : " fields)");
  }
  // A field that had to be taken from the next line means this record was short.
  void checkLine() {
    ++read_;
    int found = -1;
    if (file_.line() > startLine_ + 1) found = read_ - 1;  // this field stood on a later line
    if (file_.line() == startLine_ + 1 && read_ < fields_) found = read_;  // the line ended early
    if (found >= 0) {
      throw base::DataError(file_.fileName(), startLine_,
                            "expected " + description() + ", found " + std::to_string(found));
    }
  }

  RecordReader& file_;
  std::string what_;
  int fields_;
  int startLine_;
  int read_ = 0;
};

void readRoute(RecordReader& file, world::MapData& s, int i, int entry) {
  Record r(file, "the route of person entry " + std::to_string(entry), 16);
  for (int p = 1; p <= 8; ++p) {
    s.personPathX[p][i] = r.coordinate(20);
    s.personPathY[p][i] = r.coordinate(12);
  }
  r.end();
}

// A person is stored when its kind has a value; otherwise the slot is reused by the next entry.
void registerPerson(world::MapData& s, int& i, I2 kind) {
  if (!world::isPerson(kind)) return;
  s.personKind[i] = kind;
  ++i;
}

// A code must start with a number, since its value picks the square's picture and class; a code
// that starts with none would silently become ground of tile 0.
bool startsWithNumber(const Text& code) {
  std::size_t i = 0;
  while (i < code.size() && (code[i] == U' ' || code[i] == U'\t')) ++i;
  if (i < code.size() && (code[i] == U'+' || code[i] == U'-')) ++i;
  if (i < code.size() && code[i] == U'.') ++i;
  return i < code.size() && code[i] >= U'0' && code[i] <= U'9';
}

// The tile sheet holds the pictures of codes 0 to highestTileCode.
world::TileCode readTileCode(RecordReader& file, const Text& code, int x) {
  if (!startsWithNumber(code)) {
    file.fail("expected a number as tile code " + std::to_string(x) + ", found \"" +
              base::toUtf8(code) + "\"");
  }
  int c = base::wholeValue(code);
  if (c < 0 || c > highestTileCode) {
    file.fail("expected a tile code from 0 to " + std::to_string(highestTileCode) +
              " as tile code " + std::to_string(x) + ", found \"" + base::toUtf8(code) + "\"");
  }
  return tileCodeOf(code);
}

void checkRoom(RecordReader& file, int i) {
  if (i > 4) {
    file.readText();
    file.fail("expected the end of the file after the fourth person");
  }
}

}  // namespace

world::TileCode tileCodeOf(const Text& code) {
  const char32_t last = code.empty() ? U' ' : code.back();
  const I2 lastDigit = last >= U'0' && last <= U'9' ? static_cast<I2>(last - U'0') : 0;
  return {base::numericValue(code), static_cast<I2>(base::wholeValue(code)), lastDigit};
}

std::string mapFileName(I2 n) {
  return "MAP" + std::to_string(n) + ".DAT";
}

std::string shownMapFile(I2 n) {
  return "MAP1/" + mapFileName(n);
}

world::MapData loadMap(const std::string& mapDir, I2 n) {
  world::MapData s;
  auto file = RecordReader::open(mapDir, mapFileName(n));

  {
    Record r(file, "the neighbours", 4);
    s.neighbourRight = r.number();
    s.neighbourLeft = r.number();
    s.neighbourUp = r.number();
    s.neighbourDown = r.number();
    r.end();
  }
  {
    Record r(file, "the title", 1);
    s.mapTitle = r.text();
    r.end();
  }
  {
    Record r(file, "the edge exit", 2);
    s.edgeExitX = r.coordinate(20);
    s.edgeExitY = r.coordinate(12);
    r.arrivalRow(s.edgeExitX, s.edgeExitY);
    r.end();
  }
  {
    Record r(file, "the monsters", 5);
    s.monstersOn = r.number();
    for (int m = 1; m <= 4; ++m) s.mapMonsters[m] = r.monster(m);
    r.end();
  }

  // The tile lines are raw text: the twentieth code is whatever follows the nineteenth comma.
  for (int y = 1; y <= 12; ++y) {
    if (file.atEnd()) file.fail("expected 12 tile lines, found " + std::to_string(y - 1));
    Text rest = file.readLine();
    std::array<Text, 21> codes;
    for (int x = 1; x <= 19; ++x) {
      auto comma = rest.find(U',');
      if (comma == Text::npos) {
        file.fail("expected 20 tile codes, found " + std::to_string(x));
      }
      codes[x] = rest.substr(0, comma);
      rest = rest.substr(comma + 1);
    }
    codes[20] = rest;
    for (int x = 1; x <= 20; ++x) s.tileCode[x][y] = readTileCode(file, codes[x], x);
  }

  for (int k = 1; k <= 4; ++k) {
    Record r(file, "warp " + std::to_string(k), 5);
    I2 x = r.coordinate(20), y = r.coordinate(12);
    s.warpMap[k] = r.number();
    s.warpX[k] = r.coordinate(20);
    s.warpY[k] = r.coordinate(12);
    if (x != 0 && y != 0) r.arrivalRow(s.warpX[k], s.warpY[k]);
    r.end();
    s.warpAt[x][y] = static_cast<I2>(k);
  }

  for (int j = 1; j <= 6; ++j) {
    Record r(file, "chest " + std::to_string(j), 3);
    I2 x = r.coordinate(20), y = r.coordinate(12);
    I2 row = r.number();
    if (row < 0 || row > 100)
      file.fail("expected a chest-table row from 0 to 100, found " + std::to_string(row));
    r.end();
    s.chestAt[x][y] = row;
  }

  int i = 1;
  {
    Record r(file, "person entry 1", 3);
    I2 kind = r.kind();
    s.personText[1][i] = r.text();
    s.personText[2][i] = r.text();
    r.end();
    readRoute(file, s, i, 1);
    registerPerson(s, i, kind);
  }
  {
    Record r(file, "the store entry", 9);
    I2 kind = r.kind();
    for (int f = 1; f <= 8; ++f) {
      s.storeFoods[f] = r.number();
      if (s.storeFoods[f] < 0 || s.storeFoods[f] > 31) {
        file.fail("expected a food number from 0 to 31, found " + std::to_string(s.storeFoods[f]));
      }
    }
    r.end();
    readRoute(file, s, i, 2);
    registerPerson(s, i, kind);
  }
  for (int entry = 3; !file.atEnd(); ++entry) {
    checkRoom(file, i);
    Record r(file, "person entry " + std::to_string(entry), 3);
    I2 kind = r.kind();
    s.personText[1][i] = r.text();
    s.personText[2][i] = r.text();
    r.end();
    readRoute(file, s, i, entry);
    registerPerson(s, i, kind);
  }
  return s;
}

void placeMap(world::GameState& state, world::MapData map) {
  state.map = std::move(map);
  state.fieldAnimation = -1;
  for (auto& column : state.personAt) column.fill(0);
  for (auto& column : state.heroAt) column.fill(0);
  for (int i = 1; i <= 4; ++i) {
    if (!world::isPerson(state.map.personKind[i])) continue;
    state.personAt[state.map.personPathX[1][i]][state.map.personPathY[1][i]] = static_cast<I2>(i);
    state.fieldAnimation = 1;
  }
}

}  // namespace maps
