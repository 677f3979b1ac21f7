// The classes of tile codes: what a square's code means to the hero stepping onto it.
#pragma once

#include "base/text.h"

namespace field {

enum class TileClass {
  ground,      // 0..30, 36..39, 60..73, 76..79: nothing special
  door,        // 31..35: a key door or the adventure door
  warpGround,  // 40..59, 101..120: carries the hero away when a warp starts there
  rough1,      // 74: shallow water, passLevel 1
  rough2,      // 75: marsh, passLevel 2
  rough3,      // 80..82: mountains, passLevel 3
  wall,        // 83..100: never entered
};

// The class of the numeric value of a tile code.
TileClass tileClass(double code);
inline TileClass tileClass(const base::Text& code) {
  return tileClass(base::numericValue(code));
}

// The passLevel a square needs: 0 for ground, doors and warp ground, 1..3 for rough ground, and 4
// for walls, which no passLevel opens.
int neededPassLevel(TileClass c);

// The encounter weight of a square: its code's last character as a digit, 0 for anything else.
int encounterWeight(const base::Text& code);

}  // namespace field
