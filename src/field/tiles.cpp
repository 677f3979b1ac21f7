/*
 * Sorts tile codes into classes by numeric range, gives the passLevel a class needs, and reads an
 * encounter weight from a code's text.
 */
#include "field/tiles.h"

namespace field {

TileClass tileClass(double c) {
  if (c >= 31 && c <= 35) return TileClass::door;
  // The upper range starts just above 100; 100 itself falls through to wall.
  if ((c >= 40 && c < 60) || c > 100) return TileClass::warpGround;
  if (c == 74) return TileClass::rough1;
  if (c == 75) return TileClass::rough2;
  if (c >= 80 && c <= 82) return TileClass::rough3;
  if (c >= 83 && c < 101) return TileClass::wall;
  return TileClass::ground;
}

int neededPassLevel(TileClass c) {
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

int encounterWeight(const base::Text& code) {
  if (code.empty()) return 0;
  // "74" weighs 4, and a code ending in a letter weighs 0.
  char32_t last = code.back();
  return last >= U'0' && last <= U'9' ? static_cast<int>(last - U'0') : 0;
}

}  // namespace field
