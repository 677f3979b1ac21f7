// Traders: an item for gold, gold for an item, or one item for another, as the person's two texts
// write the deal.
#include "belongings/bags.h"
#include "events/event_text.h"
#include "events/events.h"
#include "maps/status_lines.h"
#include "services/textw.h"
#include "world/points.h"

namespace events {

namespace {

using world::goldAbove;

bool isCrest(int t) {
  return world::itemClass(t) == world::ItemClass::crest;
}

// The crossing items set the ground the hero may cross: set, not raised.
void crossingItem(world::Game& game, int t) {
  if (world::itemClass(t) == world::ItemClass::crossing)
    game.passLevel = static_cast<world::I2>(world::crossedLevel(t));
}

void say(world::Game& game, const Text& page) {
  services::showMessage(game, {page});
}

void buy(world::Game& game, int price, int t, const Text& w) {
  int used = usedSlots(game.itemBag);
  if (used < 8) {
    game.heroGold -= price;
    say(game, game.heroName + U"は、" + w + U"を手に入れました");
    game.itemBag[static_cast<std::size_t>(used + 1)] = static_cast<world::I2>(t);
    crossingItem(game, t);
    maps::showStatus(game);
    return;
  }
  if (!services::askYesNo(game, U"しかし、これ以上もてません、何か捨てますか？",
                          U"持ち物を調べましょう。",
                          game.heroName + U"は" + w + U"をあきらめました")) {
    return;
  }
  if (belongings::openItemBag(game) > 0) {
    say(game, game.heroName + U"は" + fitted(itemName(game, game.itemBag[0]), 8) + U"を捨てて" + w +
                  U"を手に入れた");
    game.itemBag[8] = static_cast<world::I2>(t);
    game.heroGold -= price;
    crossingItem(game, t);
    maps::showStatus(game);
  } else {
    say(game, game.heroName + U"は" + w + U"をあきらめました");
  }
}

}  // namespace

void visitTrader(world::Game& game, int n) {
  std::string who = "trader " + std::to_string(n);
  Text text1 = withHeroName(game, game.map.personText[1][n]);
  Text text2 = withHeroName(game, game.map.personText[2][n]);
  Offer offer = cutOffer(game, text1, who + "'s text 1");
  int give = offer.n1, get = offer.n2;
  // Each side is an item of the item table or an amount of gold above it; anything else would be
  // looked up past the table or put into the bag as no item at all.
  for (int side : {give, get}) {
    if (side < 1) {
      brokenMap(game, who + "'s text 1: expected an item number from 1 to " +
                          std::to_string(goldAbove) + " or gold above it, found " +
                          std::to_string(side));
    }
  }
  Text w = get < goldAbove ? fitted(itemName(game, get), 8) : base::numText(get) + U"G";

  int payingSlot = 0;
  if (give <= goldAbove) {
    int used = usedSlots(game.itemBag);
    for (int k = 1; k <= used; ++k)
      if (game.itemBag[k] == give) payingSlot = k;
  }
  bool canPay = give > goldAbove ? game.heroGold > give : payingSlot > 0;
  bool hasIt = bagHolds(game, get) || crestOwned(game, get);

  if (hasIt) {
    say(game, w + U"は" + game.heroName + U"のものじゃ。さっ、先を急ぎなさい");
    return;
  }
  if (!canPay) {
    auto [a1, a2] = splitAtPlus(game, offer.rest, who + "'s text 1");
    services::showMessage(game, {a1, a2});
    return;
  }
  auto [b1, b2] = splitAtPlus(game, text2, who + "'s text 2");
  services::showMessage(game, {b1, b2});

  if (give > goldAbove && get < goldAbove) {
    buy(game, give, get, w);
  } else if (give <= goldAbove && get > goldAbove) {
    removeSlot(game, payingSlot);
    game.heroGold = world::addPoints(game.heroGold, get);
    say(game, game.heroName + U"は、" + w + U"を手に入れました");
    maps::showStatus(game);
  } else if (give <= goldAbove && get <= goldAbove) {
    game.itemBag[static_cast<std::size_t>(payingSlot)] = static_cast<world::I2>(get);
    crossingItem(game, get);
    if (isCrest(get)) {
      game.crests[static_cast<std::size_t>(world::crestPlace(get))] = static_cast<world::I2>(get);
      removeSlot(game, payingSlot);
    }
    say(game, game.heroName + U"は、" + w + U"を手に入れました");
  }
  // Gold for gold is no deal: the trader only talks.
}

}  // namespace events
