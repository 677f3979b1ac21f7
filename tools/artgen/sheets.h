// The game's picture sheets and position tables as artgen builds them from art/.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "art_book.h"

namespace artgen {

// Fixed by the game: 32-pixel cells, 51 character pictures, glyphs 0..36 in a 303 by 19 strip.
constexpr int kCell = 32;
constexpr int kCharacterCells = 51;
constexpr int kGlyphCount = 37;
constexpr int kGlyphStripWidth = 303;
constexpr int kGlyphStripHeight = 19;
constexpr int kMonsterColumns = 16;
constexpr int kMonsterRows = 4;
constexpr int highestTileCode = 120;
constexpr int kTileTableRows = 100;
// The banner between the title screen's controls and its status box, on the window's navy.
constexpr int kTitleWidth = 640;
constexpr int kTitleHeight = 90;

struct TileCode {
  int code = 0;
  std::string picture;
  int cell = 0;
  std::string japanese;
  std::string english;
};

struct ScenePerson {
  int picture = 0;
  int column = 0;
  int row = 0;
};

struct Sheets {
  Canvas tiles, characters, masks, monsters, glyphs, portrait, icon16, icon32, title;
  int tileColumns = 0;
  int characterColumns = 0;
  int monsterCount = 0;
  std::vector<TileCode> codes;               // ascending by code
  std::vector<std::vector<int>> sceneCodes;  // 12 rows of 20
  std::vector<ScenePerson> scenePeople;
  std::vector<Colour> palette;
};

// Draws every sheet and reads the tile-code table and the scene; raises ArtError on bad sources.
Sheets buildSheets(ArtBook& book, const std::filesystem::path& artDir);

// The contact sheet of docs/art.png: every sheet at twice its size with cell numbers, the title
// banner and the field scene at their real size and the palette.
Canvas contactSheet(const Sheets& sheets);

}  // namespace artgen
