#include "belongings/bags.h"

#include <algorithm>
#include <vector>

#include "belongings/itemw.h"
#include "belongings/itemw_layout.h"
#include "maps/status_lines.h"
#include "services/textw.h"
#include "world/item_numbers.h"
#include "world/rpgw.h"

namespace belongings {

namespace {

using base::Text;
using world::I2;

// A trader's text on a map may hand over any number, so a bag can hold one that names no row; it
// reads as the empty name, which ends the list like an empty slot.
template <std::size_t N>
Text nameOf(const std::array<Text, N>& names, int code) {
  if (code < 0 || code >= static_cast<int>(N)) return Text();
  return names[static_cast<std::size_t>(code)];
}

// Stops at the first nameless slot instead of skipping it, so the position in the list still
// matches the slot number in the bag.
template <std::size_t N>
std::vector<Text> namesInBag(const Bag& bag, const std::array<Text, N>& names) {
  std::vector<Text> list;
  for (int s = 1; s <= 8; ++s) {
    Text name = nameOf(names, bag[static_cast<std::size_t>(s)]);
    if (name.empty()) break;
    list.push_back(name);
  }
  return list;
}

void showOnePage(world::Game& game, Text text) {
  services::showMessage(game, {std::move(text)});
}

void eat(world::Game& game) {
  int f = game.foodBag[static_cast<std::size_t>(game.bagPick)];
  int old = game.heroHp;
  int maximum = game.levelMaxHp[static_cast<std::size_t>(game.heroLevel)];
  int heal = game.foodHeal[static_cast<std::size_t>(f)];
  int restored = heal;
  int hp = old + heal;
  if (hp > maximum) {
    hp = maximum;
    restored = maximum - old;
  }
  game.heroHp = static_cast<I2>(hp);
  Text name = base::right(base::padLeft(game.foodNames[static_cast<std::size_t>(f)], 8), 8);
  Text verb = Text(f < world::firstEatenFood ? U"を飲んだ" : U"を食べた") + Text(8, U' ');
  showOnePage(game, game.heroName + U"は" + name + verb + U"体力が" +
                        base::padLeft(base::numText(restored), 3) + U"P" + U"回復した！");
  removeSlot(game.foodBag, game.bagPick);
}

// Answers the slot that was eaten from, or 0 if nothing was; by then the later foods have already
// moved up one place.
int runFoodBag(world::Game& game, Itemw& itemw) {
  itemw["Command1"].caption = U"食べる";
  itemw["Command2"].caption = U"やめる";
  game.windows.runModal(itemw);
  int result = 0;
  if (game.bagAction == 1 && game.bagPick != 0) {
    result = game.bagPick;
    eat(game);
  }
  maps::showStatus(game);
  return result;
}

}  // namespace

int usedSlots(const Bag& bag) {
  int s = 0;
  while (s < 8 && bag[static_cast<std::size_t>(s + 1)] != 0) ++s;
  return s;
}

// Takes s from 1 to 8. The removed code is kept in slot 0, which the counting and listing ignore:
// removing slot 2 from {0, 3, 27, 30, 0, ...} gives {27, 3, 30, 0, ...}.
void removeSlot(Bag& bag, int s) {
  bag[0] = bag[static_cast<std::size_t>(s)];
  std::copy(bag.begin() + s + 1, bag.end(), bag.begin() + s);
  bag[8] = 0;
}

int keyLevel(const Bag& bag) {
  int best = 0;
  for (int s = 1; s <= usedSlots(bag); ++s) {
    int t = bag[static_cast<std::size_t>(s)];
    if (world::isKeyUpTo(t, world::highestDoorKey)) best = std::max(best, t);
  }
  return best;
}

bool canThrowAway(int t, int best) {
  // The story wants the kept items, the crests and the crossing items.
  const world::ItemClass c = world::itemClass(t);
  if (c == world::ItemClass::kept || c == world::ItemClass::crest ||
      c == world::ItemClass::crossing)
    return false;
  // The best key opens every lesser door, so only the lesser keys may go.
  if (c == world::ItemClass::doorKey && t >= best) return false;
  return true;
}

int openFoodBag(world::Game& game) {
  Itemw itemw(game, namesInBag(game.foodBag, game.foodNames));
  placeFoodBag(itemw, *game.rpgw);
  return runFoodBag(game, itemw);
}

int openFoodBagBeside(world::Game& game, const base::Form& window) {
  Itemw itemw(game, namesInBag(game.foodBag, game.foodNames));
  placeFoodBagBeside(itemw, window);
  return runFoodBag(game, itemw);
}

int openItemBag(world::Game& game) {
  Itemw itemw(game, namesInBag(game.itemBag, game.itemNames));
  itemw["Command1"].caption = U"使う";
  placeItemBag(itemw, *game.rpgw);
  game.windows.runModal(itemw);

  int best = keyLevel(game.itemBag);
  if (game.bagPick == 0) return -1;
  if (game.bagAction == 1) {
    showOnePage(game, U"しかし、何も起こりません。");
    return -1;
  }
  if (game.bagAction != 2) return -1;
  int t = game.itemBag[static_cast<std::size_t>(game.bagPick)];
  if (!canThrowAway(t, best)) {
    showOnePage(game, U"それは捨てられません。");
    return -1;
  }
  showOnePage(game, game.heroName + U"は" + nameOf(game.itemNames, t) + U"を捨てしまいました。");
  removeSlot(game.itemBag, game.bagPick);
  return game.bagPick;
}

void foodCommand(world::Game& game) {
  game.fieldPaused = -1;
  // While this is 1, encounterRoll returns 0, so no monster can come until the bag is closed.
  game.commandOpen = 1;
  openFoodBag(game);
  game.rpgw->setFocus("button1");
  game.commandOpen = 0;
}

void itemsCommand(world::Game& game) {
  game.fieldPaused = -1;
  game.commandOpen = 1;
  openItemBag(game);
  game.rpgw->setFocus("button1");
  game.commandOpen = 0;
}

}  // namespace belongings
