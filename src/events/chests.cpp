// The 調べる command: the chest on the hero's square gives gold, an item, a crest or food, is
// locked, springs as a monster, or is empty already.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "belongings/bags.h"
#include "events/event_text.h"
#include "events/events.h"
#include "field/status_lines.h"
#include "shell/message_window.h"
#include "shell/points.h"
#include "shell/rpgw.h"

namespace events {

namespace {

enum ChestKind { goldChest = 1, itemChest = 2, foodChest = 3, monsterChest = 9 };
constexpr shell::I2 opened = -1;

void say(shell::Game& game, const Text& page) {
  game.messageText[1] = page;
  shell::showMessage(game, 1);
}

void sayTwo(shell::Game& game, const Text& page1, const Text& page2) {
  game.messageText[1] = page1;
  game.messageText[2] = page2;
  shell::showMessage(game, 2);
}

// A monster chest fights like an encounter, on any map and while the command runs.
void springMonster(shell::Game& game) {
  int m = static_cast<int>(game.random.next() * 4) + 1;
  if (m > 4) m = 4;
  int monster = base::wholeValue(game.mapMonsters[m]);
  shell::I2 set = 0;
  if (monster >= 0 && monster < static_cast<int>(game.monsterProblemSet.size())) {
    auto& counter = game.monsterProblemSet[static_cast<std::size_t>(monster)];
    counter = static_cast<shell::I2>(counter + 1 > 10 ? 1 : counter + 1);
    set = counter;
  }
  battle::loadMonsterFile(game, m);
  game.monsterSlot = static_cast<shell::I2>(m);
  game.problemSet = set;
  battle::openFight(game);
}

void openItemChest(shell::Game& game, int c, bool locked, int used) {
  const Text found = game.heroName + U"は何かを見つけました！";
  int t = game.chestContent[c];
  Text name = itemName(game, t);
  if (locked) {
    sayTwo(game, found, U"しかし、鍵がかかっています。");
  } else if (t >= 24 && t <= 26) {
    game.crests[static_cast<std::size_t>(t - 23)] = static_cast<shell::I2>(t);
    sayTwo(game, found, game.heroName + U"は、" + name + U"を手に入れました");
    game.chestLock[c] = opened;
  } else if (used < 8) {
    sayTwo(game, found, game.heroName + U"は" + name + U"を手に入れました。");
    game.itemBag[static_cast<std::size_t>(used + 1)] = static_cast<shell::I2>(t);
    game.chestLock[c] = opened;
  } else {
    sayTwo(game, found, game.heroName + U"は" + name + U"をみつけました！");
    game.messageText[1] = U"しかし、これ以上もてません、何か捨てますか？";
    game.messageText[9] = U"鞄の中を調べましょう。";
    game.messageText[10] = U"そうですね。もったいないですよね。";
    shell::askYesNo(game, 1);
    if (game.yesNoAnswer == 1 && belongings::openItemBag(game) > 0) {
      say(game, game.heroName + U"は" + itemName(game, game.itemBag[0]) + U"を捨てて" + name +
                    U"を手に入れた");
      game.itemBag[8] = static_cast<shell::I2>(t);
      game.chestLock[c] = opened;
    } else {
      say(game, game.heroName + U"は" + name + U"をあきらめました。");
    }
  }
}

void openFoodChest(shell::Game& game, int c, bool locked, int used) {
  const Text found = game.heroName + U"は何かを見つけました！";
  int t = game.chestContent[c];
  Text name = foodName(game, t);
  if (locked) {
    sayTwo(game, found, U"しかし、鍵がかかっています");
  } else if (used < 8) {
    sayTwo(game, found, game.heroName + U"は" + name + U"を手に入れました。");
    game.foodBag[static_cast<std::size_t>(used + 1)] = static_cast<shell::I2>(t);
    game.chestLock[c] = opened;
  } else {
    sayTwo(game, found, game.heroName + U"は" + name + U"をみつけました。");
    game.messageText[1] = U"しかし、これ以上食べ物をもてません、何か食べますか？";
    game.messageText[9] = U"鞄の中を調べましょう。";
    game.messageText[10] = U"そうですね。おなかいっぱいですものね。";
    shell::askYesNo(game, 1);
    if (game.yesNoAnswer == 1 && belongings::openFoodBag(game) > 0) {
      say(game, game.heroName + U"は" + foodName(game, game.foodBag[0]) + U"食べて" + name +
                    U"を手に入れた");
      game.foodBag[8] = static_cast<shell::I2>(t);
      game.chestLock[c] = opened;
    } else {
      say(game, game.heroName + U"は" + name + U"をあきらめました。");
    }
  }
}

void openGoldChest(shell::Game& game, int c, bool locked) {
  const Text found = game.heroName + U"は何かを見つけました！";
  if (locked) {
    sayTwo(game, found, U"しかし、鍵がかかっています。");
    return;
  }
  int t = game.chestContent[c];
  sayTwo(
      game, found,
      game.heroName + U"は" + base::padLeft(base::numText(t) + U"G", 12) + U"を手に入れました。");
  game.chestLock[c] = opened;
  // A purse edited by hand may already hold all a number can: it stays full.
  game.heroGold = shell::addPoints(game.heroGold, t);
  field::showStatus(game);
}

void openChest(shell::Game& game) {
  int best = keyLevel(game, 4);
  int used = usedSlots(game.itemBag);
  int usedFood = usedSlots(game.foodBag);
  int c = game.chestAt[game.heroX][game.heroY];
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
      openItemChest(game, c, locked, used);
      break;
    case foodChest:
      openFoodChest(game, c, locked, usedFood);
      break;
    case goldChest:
      openGoldChest(game, c, locked);
      break;
    default:
      break;
  }
}

}  // namespace

void examine(shell::Game& game, bool fromButton) {
  game.fieldPaused = -1;
  game.commandOpen = 1;
  openChest(game);
  if (fromButton) game.rpgw->setFocus("button1");
  game.commandOpen = 0;
}

}  // namespace events
