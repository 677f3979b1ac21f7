// A map as its file MAP<n>.DAT gives it: read once by maps::loadMap, held by the game state while
// the hero is on it, and kept by the world check for every map at once.
#pragma once

#include <array>

#include "base/text.h"
#include "world/game_types.h"

namespace world {

// A square's tile code. The file writes it as text; the game reads three numbers from it, once.
struct TileCode {
  // The number the text starts with, which decides the square's class (maps/tiles.h).
  double value = 0;
  // That number rounded to a whole one: the square's picture in the tile sheet.
  I2 cell = 0;
  // The text's last character as a digit, 0 when it is none: the weight of the encounters on
  // the square, and the key a door there needs.
  I2 lastDigit = 0;
};

struct MapData {
  Text mapTitle;
  I2 neighbourRight = 0, neighbourLeft = 0, neighbourUp = 0, neighbourDown = 0;
  I2 edgeExitX = 0, edgeExitY = 0;
  I2 monstersOn = 0;
  // The monster numbers of slots 1..4; 0 names none.
  std::array<I2, 5> mapMonsters{};
  SquareTable<TileCode> tileCode{};
  // The chest-table row of a chest on the square, the warp (1..4) that starts there; 0 for none.
  SquareTable<I2> chestAt{};
  SquareTable<I2> warpAt{};
  std::array<I2, 5> warpMap{};
  std::array<I2, 5> warpX{};
  std::array<I2, 5> warpY{};
  std::array<I2, 9> storeFoods{};
  // People 1..4 in the order of the file; a kind of 0 is no person.
  std::array<I2, 5> personKind{};
  // [k][i]: route point k of person i.
  std::array<std::array<I2, 5>, 9> personPathX{};
  std::array<std::array<I2, 5>, 9> personPathY{};
  // [j][i]: text j of person i.
  std::array<std::array<Text, 5>, 3> personText{};
};

}  // namespace world
