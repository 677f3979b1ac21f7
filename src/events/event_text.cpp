#include "events/event_text.h"

#include "base/data_error.h"
#include "maps/map_file.h"

namespace events {

std::pair<Text, Text> splitAtPlus(const world::Game& game, const Text& text,
                                  const std::string& what) {
  // Later plus signs stay in the second page: "A+B+C" gives "A" and "B+C".
  auto at = text.find(U'+');
  if (at == Text::npos) brokenMap(game, what + " lacks the \"+\" between its two pages");
  return {text.substr(0, at), text.substr(at + 1)};
}

Offer cutOffer(const world::Game& game, const Text& text, const std::string& what) {
  std::size_t start = !text.empty() && text[0] == U'/' ? 1 : 0;
  auto first = text.find(U'/', start);
  // The test for npos matters: npos + 1 wraps to 0, and the search would find the skipped leading
  // slash.
  auto second = first == Text::npos ? Text::npos : text.find(U'/', first + 1);
  if (second == Text::npos) brokenMap(game, what + " lacks the \"/\" after its two numbers");
  Offer offer;
  // In "/12/5/abc" start is 1, first is 3 and second is 5, giving 12, 5 and "abc".
  offer.n1 = base::wholeValue(text.substr(start, first - start));
  offer.n2 = base::wholeValue(text.substr(first + 1, second - first - 1));
  offer.rest = text.substr(second + 1);
  return offer;
}

Text fitted(const Text& name, std::size_t n) {
  return base::left(base::padRight(name, n), n);
}

Text itemName(const world::Game& game, int t) {
  return t >= 0 && t < static_cast<int>(game.itemNames.size())
             ? game.itemNames[static_cast<std::size_t>(t)]
             : Text();
}

Text foodName(const world::Game& game, int t) {
  return t >= 0 && t < static_cast<int>(game.foodNames.size())
             ? game.foodNames[static_cast<std::size_t>(t)]
             : Text();
}

int usedSlots(const std::array<world::I2, 9>& bag) {
  // Counting stops at the first 0, so a bag of 5, 7, 0, 3 has two used slots and the 3 goes
  // unseen.
  for (int k = 1; k <= 8; ++k)
    if (bag[k] == 0) return k - 1;
  return 8;
}

bool bagHolds(const world::Game& game, int item) {
  int used = usedSlots(game.itemBag);
  for (int k = 1; k <= used; ++k)
    if (game.itemBag[k] == item) return true;
  return false;
}

bool crestOwned(const world::Game& game, int item) {
  for (int j = 1; j <= world::crestCount; ++j)
    if (game.crests[j] == item) return true;
  return false;
}

int keyLevel(const world::Game& game, int highestKey) {
  int best = 0;
  int used = usedSlots(game.itemBag);
  for (int k = 1; k <= used; ++k) {
    int t = game.itemBag[k];
    if (world::isKeyUpTo(t, highestKey) && t > best) best = t;
  }
  return best;
}

void removeSlot(world::Game& game, int k) {
  // Must come before the shift, which overwrites slot k.
  game.itemBag[0] = game.itemBag[k];
  // For k = 3, slots 4 to 8 move to 3 to 7; for k = 8 nothing moves and slot 8 is just cleared.
  for (int j = k; j < 8; ++j) game.itemBag[j] = game.itemBag[j + 1];
  game.itemBag[8] = 0;
}

void brokenMap(const world::Game& game, const std::string& problem) {
  throw base::DataError("MAP1/" + maps::mapFileName(game.mapNo), 0, problem);
}

}  // namespace events
