// The key doors and the door of the adventure.
#include "events/event_text.h"
#include "events/events.h"
#include "services/textw.h"
#include "world/effects.h"

namespace events {

namespace {

// The key's name as the door texts use it; a door of level 4 has none.
Text keyName(int level) {
  switch (level) {
    case 1:
      return U"銀の";
    case 2:
      return U"金の";
    case 3:
      return U"魔法の";
    default:
      return U"";
  }
}

bool allCrests(const world::Game& game) {
  return game.crests[1] != 0 && game.crests[2] != 0 && game.crests[3] != 0;
}

}  // namespace

void doorCheck(world::Game& game) {
  game.messageCaption = U"メッセージ";
  // The code's last digit is the key the door needs; 5 and above is the door of the adventure.
  int d = game.map.tileCode[game.heroX][game.heroY].lastDigit;
  int doorX = game.heroX, doorY = game.heroY;
  game.heroX = game.prevX;
  game.heroY = game.prevY;
  // The chest key opens chests only: no bag opens a door of level 4.
  int best = keyLevel(game, world::highestDoorKey);
  bool passed;
  if (d < 5) {
    game.messageCaption = keyName(d) + U"鍵の扉";
    passed = best >= d;
    services::showMessage(game, {passed ? game.heroName + U"は、" + keyName(best) + U"鍵を使った"
                                        : keyName(d) + U"鍵がなければ通れません"});
  } else {
    game.messageCaption = U"冒険の扉";
    passed = allCrests(game);
    if (passed) {
      services::showMessage(game, {game.heroName + U"よ、よくぞ３つの紋章を集めたな",
                                   U"ここを通り、最後の導師のもとへ行くのじゃ"});
    } else {
      services::showMessage(game, {game.heroName + U"よ、３つの紋章を集めてくるのじゃ"});
    }
  }
  if (passed) {
    world::playEffect(game, world::Effect::doorOpens);
    game.heroX = doorX;
    game.heroY = doorY;
  }
}

}  // namespace events
