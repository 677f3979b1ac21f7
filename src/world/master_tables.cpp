#include "world/master_tables.h"

#include <string>

#include "base/records.h"

namespace world {

namespace {

using base::RecordReader;

// Calls readRow(k) for k = first, first + 1, ... until the file ends; more rows than last raise an
// error naming the first row that does not fit.
template <typename ReadRow>
void readRows(RecordReader& file, int first, int last, ReadRow readRow) {
  for (int k = first; !file.atEnd(); ++k) {
    if (k > last) {
      file.readText();
      file.fail("expected at most " + std::to_string(last - first + 1) + " records");
    }
    readRow(k);
  }
}

void checkTileCode(RecordReader& file, int code) {
  if (code < 0 || code > 120) {
    file.fail("expected a tile code from 0 to 120, found " + std::to_string(code));
  }
}

}  // namespace

void loadMasterTables(Game& game) {
  game.dataDir = game.appDir + "DATA1/";
  game.mapDir = game.appDir + "MAP1/";
  game.monDir = game.appDir + "MON1/";
  game.graDir = game.appDir + "GRA1/";
  game.soundDir = game.appDir + "MCI/";
  game.helpFile = game.appDir + "ZANTHELP.HLP";

  auto food = RecordReader::open(game.dataDir, "FOOD.DAT");
  readRows(food, 1, 31, [&](int k) {
    game.foodNames[k] = food.readText();
    game.foodPrices[k] = food.readI2();
    game.foodHeal[k] = food.readI2();
  });

  auto item = RecordReader::open(game.dataDir, "ITEM.DAT");
  readRows(item, 1, 31, [&](int k) { game.itemNames[k] = item.readText(); });

  auto level = RecordReader::open(game.dataDir, "LEVEL.DAT");
  readRows(level, 1, 50, [&](int k) {
    game.levelMaxHp[k] = level.readI2();
    game.levelExp[k] = level.readI4();
  });

  auto mapban = RecordReader::open(game.graDir, "mapban.dat");
  readRows(mapban, 1, 100, [&](int k) {
    // Checked before it is kept: a code out of range never reaches the table it indexes.
    auto code = mapban.readI2();
    checkTileCode(mapban, code);
    game.tileList[k] = code;
  });

  // Line k of mapxy.dat places the tile code on line k of mapban.dat; a line without a partner
  // places code 0.
  auto mapxy = RecordReader::open(game.graDir, "mapxy.dat");
  readRows(mapxy, 1, 100, [&](int k) {
    auto x = mapxy.readI2();
    auto y = mapxy.readI2();
    game.tileSheetX[game.tileList[k]] = x;
    game.tileSheetY[game.tileList[k]] = y;
  });

  auto ch1xy = RecordReader::open(game.graDir, "ch1xy.dat");
  readRows(ch1xy, 1, 50, [&](int k) {
    game.spriteSheetX[k] = ch1xy.readI2();
    game.spriteSheetY[k] = ch1xy.readI2();
  });

  auto moncxy = RecordReader::open(game.graDir, "moncxy.dat");
  readRows(moncxy, 1, 65, [&](int m) {
    game.monsterSheetX[m] = moncxy.readI4();
    game.monsterSheetY[m] = moncxy.readI4();
  });

  // The glyph table alone starts at 0.
  auto numxy = RecordReader::open(game.graDir, "numxy.dat");
  readRows(numxy, 0, 40, [&](int g) {
    game.glyphSheetX[g] = numxy.readI4();
    game.glyphSheetY[g] = numxy.readI4();
  });
}

void calibrateDelay(Game& game) {
  // The clock counts seconds since midnight; a reading below the start means midnight has passed.
  const double start = game.clock.secondsSinceMidnight();
  for (;;) {
    ++game.loopsPerSecond;
    double now = game.clock.secondsSinceMidnight();
    if (now < start) now += 86400.0;
    if (now > start + 1.0) break;
  }
}

void resetMapState(Game& game) {
  game.heroPhase = 1;
  game.footstepPhase = 1;
  game.bagAction = 1;
  for (int i = 1; i <= 4; ++i) {
    game.personPoint[i] = 1;
    game.map.personKind[i] = 0;
  }
}

}  // namespace world
