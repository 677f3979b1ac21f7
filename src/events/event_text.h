// Small pieces shared by the field events: the hero's name in a text, texts cut at "+" and "/",
// names fitted to a width, and what the bags hold.
#pragma once

#include <string>
#include <utility>

#include "world/game.h"
#include "world/hero_name.h"
#include "world/item_numbers.h"

namespace events {

using base::Text;

// A text cut at its first "+": the first page and the second. A text without "+" is broken map
// data (what names the person in the error).
std::pair<Text, Text> splitAtPlus(const world::Game& game, const Text& text,
                                  const std::string& what);

// A text of the form N1 "/" N2 "/" rest (an optional leading "/" is skipped): the two leading
// numbers and the rest. Fewer slashes are broken map data.
struct Offer {
  int n1 = 0, n2 = 0;
  Text rest;
};
Offer cutOffer(const world::Game& game, const Text& text, const std::string& what);

// A name padded with blanks or cut to exactly n characters.
Text fitted(const Text& name, std::size_t n);

// The name of item t, or the empty text for a number outside the table.
Text itemName(const world::Game& game, int t);
Text foodName(const world::Game& game, int t);

// Used slots of a bag: the slots before the first empty one, 8 when none is empty.
int usedSlots(const std::array<world::I2, 9>& bag);

// Whether one of the used bag slots, or one of the crests, holds the number.
bool bagHolds(const world::Game& game, int item);
bool crestOwned(const world::Game& game, int item);

// The hero's best key up to highestKey: world::highestDoorKey for a door, world::highestChestKey
// for a chest.
int keyLevel(const world::Game& game, int highestKey);

// Removes bag slot k: the slots behind it move up one place, slot 8 becomes empty and slot 0
// remembers the number taken out.
void removeSlot(world::Game& game, int k);

// Broken map data in the current map's file.
[[noreturn]] void brokenMap(const world::Game& game, const std::string& problem);

}  // namespace events
