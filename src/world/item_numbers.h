// The item and food numbers the game's rules know by name. The item table (ITEM.DAT) gives every
// item its name; the rows below say which numbers the doors, the chests, the crests, the traders
// and the bag treat apart from the others. The events, the bags, the saves, the last master, the
// world check and the bot all read them from here; the header stands alone for the tools.
#pragma once

#include <array>
#include <limits>

namespace world {

enum class ItemClass {
  ordinary,  // what the bag may throw away
  doorKey,   // 1..3: the silver, gold and magic keys; a key opens the doors of its level and below
  chestKey,  // 4: a key of level 4, which opens chests only
  kept,      // 14, 15 and the numbers above 18 that are none of the below: never thrown away
  crest,     // 24..26: the three crests, held in the crests and never in the bag
  crossing,  // 27..29: received from a trader, sets the passLevel to 1..3
};

struct ItemRow {
  ItemClass itemClass;
  int first, last;
  constexpr bool holds(int item) const { return item >= first && item <= last; }
};

// The first row that holds a number gives its class; a number no row holds is ordinary.
inline constexpr std::array<ItemRow, 6> itemRows{{
    {ItemClass::doorKey, 1, 3},
    {ItemClass::chestKey, 4, 4},
    {ItemClass::kept, 14, 15},
    {ItemClass::crest, 24, 26},
    {ItemClass::crossing, 27, 29},
    {ItemClass::kept, 19, std::numeric_limits<int>::max()},
}};

constexpr ItemClass itemClass(int item) {
  for (const ItemRow& row : itemRows)
    if (row.holds(item)) return row.itemClass;
  return ItemClass::ordinary;
}

constexpr const ItemRow& itemRowOf(ItemClass c) {
  for (const ItemRow& row : itemRows)
    if (row.itemClass == c) return row;
  return itemRows[0];
}

// The best key a door counts, and the best a chest counts (the door keys and item 4).
inline constexpr int highestDoorKey = itemRowOf(ItemClass::doorKey).last;
inline constexpr int highestChestKey = itemRowOf(ItemClass::chestKey).last;

// The level of a key: its number.
constexpr bool isKeyUpTo(int item, int highestKey) {
  return (itemClass(item) == ItemClass::doorKey || itemClass(item) == ItemClass::chestKey) &&
         item <= highestKey;
}

inline constexpr int crestCount = 3;
// Crest j (1..3) is held as its item number.
constexpr int crestItem(int j) {
  return itemRowOf(ItemClass::crest).first + j - 1;
}
// The place (1..3) in the crests of a crest's item number.
constexpr int crestPlace(int item) {
  return item - itemRowOf(ItemClass::crest).first + 1;
}

// The passLevel a crossing item sets.
constexpr int crossedLevel(int item) {
  return item - itemRowOf(ItemClass::crossing).first + 1;
}

// In the texts of traders and talkers a number above this is an amount of gold, any other an item.
inline constexpr int goldAbove = 30;

// The bag the last master leaves the hero for the ending: the magic key, the first crossing item
// and item 30.
inline constexpr std::array<int, 3> bagAfterLastMaster{3, 27, 30};

// Food numbers below this are drinks, the others are eaten.
inline constexpr int firstEatenFood = 13;

}  // namespace world
