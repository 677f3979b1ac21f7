// The 調べる command: the chest on the hero's square gives gold, an item, a crest or food, is
// locked, springs as a monster, or is empty already.
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/battle.h"
#include "battle/review_draw.h"
#include "belongings/bags.h"
#include "events/event_text.h"
#include "events/events.h"
#include "maps/status_lines.h"
#include "services/textw.h"
#include "world/points.h"
#include "world/rpgw.h"

namespace events {

namespace {

enum ChestKind { goldChest = 1, itemChest = 2, foodChest = 3, monsterChest = 9 };
constexpr world::I2 opened = -1;

void say(world::Game& game, const Text& page) {
  services::showMessage(game, {page});
}

void sayTwo(world::Game& game, const Text& page1, const Text& page2) {
  services::showMessage(game, {page1, page2});
}

// The first page of every chest that holds something.
Text foundSomething(const world::Game& game) {
  return game.heroName + U"は何かを見つけました！";
}

// A monster chest fights like an encounter, on any map and while the command runs.
void springMonster(world::Game& game) {
  int m = static_cast<int>(game.random.next() * 4) + 1;
  if (m > 4) m = 4;
  int monster = game.map.mapMonsters[m];
  world::I2 set = 0;
  // Its problem is drawn as an encounter's: the review's first, then the rotation.
  if (monster >= 0 && monster < static_cast<int>(game.monsterProblemSet.size()))
    set = static_cast<world::I2>(battle::drawProblem(game, monster));
  battle::loadMonsterFile(game, m);
  game.monsterSlot = static_cast<world::I2>(m);
  game.problemSet = set;
  battle::openFight(game);
}

// The words of a locked chest of items or of gold; the food chest's lack the full stop.
constexpr const char32_t* lockedChest = U"しかし、鍵がかかっています。";

// What a chest of items and a chest of food say and do differently; the rest they share.
struct BagChest {
  Text (*name)(const world::Game&, int);
  std::array<world::I2, 9> world::GameState::*bag;
  int (*openBag)(world::Game&);
  const char32_t* locked;
  const char32_t* foundWhenFull;
  const char32_t* makeRoom;
  const char32_t* keepAll;
  const char32_t* swapped;  // between the name of what leaves the bag and the new one's
};

const BagChest itemChestText{itemName,
                             &world::GameState::itemBag,
                             belongings::openItemBag,
                             lockedChest,
                             U"をみつけました！",
                             U"しかし、これ以上もてません、何か捨てますか？",
                             U"そうですね。もったいないですよね。",
                             U"を捨てて"};

const BagChest foodChestText{foodName,
                             &world::GameState::foodBag,
                             belongings::openFoodBag,
                             U"しかし、鍵がかかっています",
                             U"をみつけました。",
                             U"しかし、これ以上食べ物をもてません、何か食べますか？",
                             U"そうですね。おなかいっぱいですものね。",
                             U"食べて"};

// Into the bag, or with a full bag the offer to make room by opening it.
void openBagChest(world::Game& game, int c, bool locked, const BagChest& kind) {
  const Text found = foundSomething(game);
  auto& bag = game.*kind.bag;
  const int used = usedSlots(bag);
  int t = game.chestContent[c];
  Text name = kind.name(game, t);
  if (locked) {
    sayTwo(game, found, kind.locked);
  } else if (used < 8) {
    sayTwo(game, found, game.heroName + U"は" + name + U"を手に入れました。");
    bag[static_cast<std::size_t>(used + 1)] = static_cast<world::I2>(t);
    game.chestLock[c] = opened;
  } else {
    sayTwo(game, found, game.heroName + U"は" + name + kind.foundWhenFull);
    bool makesRoom =
        services::askYesNo(game, kind.makeRoom, U"鞄の中を調べましょう。", kind.keepAll);
    if (makesRoom && kind.openBag(game) > 0) {
      say(game,
          game.heroName + U"は" + kind.name(game, bag[0]) + kind.swapped + name + U"を手に入れた");
      bag[8] = static_cast<world::I2>(t);
      game.chestLock[c] = opened;
    } else {
      say(game, game.heroName + U"は" + name + U"をあきらめました。");
    }
  }
}

// A crest goes to the crests, never into the bag.
void openItemChest(world::Game& game, int c, bool locked) {
  int t = game.chestContent[c];
  if (locked || world::itemClass(t) != world::ItemClass::crest) {
    openBagChest(game, c, locked, itemChestText);
    return;
  }
  game.crests[static_cast<std::size_t>(world::crestPlace(t))] = static_cast<world::I2>(t);
  sayTwo(game, foundSomething(game),
         game.heroName + U"は、" + itemName(game, t) + U"を手に入れました");
  game.chestLock[c] = opened;
}

void openGoldChest(world::Game& game, int c, bool locked) {
  const Text found = foundSomething(game);
  if (locked) {
    sayTwo(game, found, lockedChest);
    return;
  }
  int t = game.chestContent[c];
  sayTwo(
      game, found,
      game.heroName + U"は" + base::padLeft(base::numText(t) + U"G", 12) + U"を手に入れました。");
  game.chestLock[c] = opened;
  // A purse edited by hand may already hold all a number can: it stays full.
  game.heroGold = world::addPoints(game.heroGold, t);
  maps::showStatus(game);
}

void openChest(world::Game& game) {
  int best = keyLevel(game, world::highestChestKey);
  int c = game.map.chestAt[game.heroX][game.heroY];
  if (c <= 0 || c > 100) {
    say(game, U"ここには何もありません。");
    return;
  }
  int s = game.chestLock[c];
  if (s == opened) {
    say(game, U"これは、もうからっぽです。");
    return;
  }
  if (s < 0) return;
  bool locked = s > best;
  switch (game.chestKind[c]) {
    case monsterChest:
      say(game, U"宝箱は問題モンスターだった！");
      game.chestLock[c] = opened;
      springMonster(game);
      break;
    case itemChest:
      openItemChest(game, c, locked);
      break;
    case foodChest:
      openBagChest(game, c, locked, foodChestText);
      break;
    case goldChest:
      openGoldChest(game, c, locked);
      break;
    default:
      break;
  }
}

}  // namespace

void examine(world::Game& game, bool fromButton) {
  game.fieldPaused = -1;
  game.commandOpen = 1;
  openChest(game);
  if (fromButton) game.rpgw->setFocus("button1");
  game.commandOpen = 0;
}

}  // namespace events
