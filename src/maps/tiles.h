// The classes of tile codes: what a square's code means to the hero stepping onto it. The step,
// the world check, the map compiler and the art tool all read them from the one table below; the
// header stands alone so the tools can use it without the rest of the game.
#pragma once

#include <array>
#include <limits>

#include "world/map_data.h"

namespace maps {

enum class TileClass {
  ground,      // 0..30, 36..39, 60..73, 76..79: nothing special
  door,        // 31..35: a key door or the adventure door
  warpGround,  // 40..59, 101..120: carries the hero away when a warp starts there
  rough1,      // 74: shallow water, passLevel 1
  rough2,      // 75: marsh, passLevel 2
  rough3,      // 80..82: mountains, passLevel 3
  wall,        // 83..100: never entered
};

// Map files hold whole codes from 0 up to this one; the tile-sheet tables are indexed by them.
inline constexpr int highestTileCode = 120;

// A stretch of code values. The step compares the code's numeric value, not a rounded one, so a
// stretch says for each end whether it is included.
struct CodeValues {
  double low, high;
  bool lowIncluded, highIncluded;
  constexpr bool holds(double c) const {
    return (lowIncluded ? c >= low : c > low) && (highIncluded ? c <= high : c < high);
  }
};

constexpr CodeValues codes(double first, double last) {
  return {first, last, true, true};
}
constexpr CodeValues fromBelow(double first, double below) {
  return {first, below, true, false};
}
constexpr CodeValues above(double low) {
  return {low, std::numeric_limits<double>::infinity(), false, false};
}

struct TileRow {
  TileClass tileClass;
  CodeValues values;
};

// Everything no row holds is ordinary ground. The stretches of warp ground above 100 and of the
// walls overlap between 100 and 101, where no whole code lies: a step there takes the warp and is
// turned back by the wall; as a class such a code is warp ground, the earlier row.
inline constexpr std::array<TileRow, 7> tileRows{{
    {TileClass::door, codes(31, 35)},
    {TileClass::warpGround, fromBelow(40, 60)},
    {TileClass::warpGround, above(100)},
    {TileClass::rough1, codes(74, 74)},
    {TileClass::rough2, codes(75, 75)},
    {TileClass::rough3, codes(80, 82)},
    {TileClass::wall, fromBelow(83, 101)},
}};

// Whether a row of the class holds the code value; a value may answer yes for two classes.
constexpr bool tileIs(double code, TileClass c) {
  if (c == TileClass::ground) {
    for (const TileRow& row : tileRows)
      if (row.values.holds(code)) return false;
    return true;
  }
  for (const TileRow& row : tileRows)
    if (row.tileClass == c && row.values.holds(code)) return true;
  return false;
}

// The class of a code value: the first row that holds it.
constexpr TileClass tileClass(double code) {
  for (const TileRow& row : tileRows)
    if (row.values.holds(code)) return row.tileClass;
  return TileClass::ground;
}
inline TileClass tileClass(const world::TileCode& code) {
  return tileClass(code.value);
}
inline bool tileIs(const world::TileCode& code, TileClass c) {
  return tileIs(code.value, c);
}

// The passLevel a square needs: 0 for ground, doors and warp ground, 1..3 for rough ground, and 4
// for walls, which no passLevel opens.
constexpr int neededPassLevel(TileClass c) {
  switch (c) {
    case TileClass::rough1:
      return 1;
    case TileClass::rough2:
      return 2;
    case TileClass::rough3:
      return 3;
    case TileClass::wall:
      return 4;
    default:
      return 0;
  }
}

constexpr bool isRough(TileClass c) {
  return c == TileClass::rough1 || c == TileClass::rough2 || c == TileClass::rough3;
}

// The heroMode of a hero standing on rough ground: 2, 3 and 4 for the three kinds (1 is walking).
constexpr int roughHeroMode(TileClass c) {
  return neededPassLevel(c) + 1;
}

}  // namespace maps
