#include <string>

#include "events/events.h"
#include "maps/status_lines.h"
#include "services/textw.h"
#include "world/effects.h"

namespace events {

namespace {

using base::Text;

// A number as the run time writes it, with its sign position: a blank before a non-negative value.
Text withSign(int n) {
  return (n < 0 ? U"-" : U" ") + base::numText(n);
}

// A rise of 1..10 for the message alone: the game keeps no wisdom or luck.
Text riseOfTen(world::Game& game) {
  int r = static_cast<int>(game.random.next() * 10 + 1);
  return base::right(withSign(r), 2);
}

}  // namespace

void levelUp(world::Game& game) {
  // Thirty is as high as a hero goes, though the table holds more rows.
  if (game.heroLevel >= 30) return;
  world::playEffect(game, world::Effect::levelUp);
  ++game.heroLevel;
  int maximum = game.levelMaxHp[static_cast<std::size_t>(game.heroLevel)];
  game.heroHp = static_cast<world::I2>(maximum);

  std::vector<Text> pages{game.heroName + U"のレベルが１つ上がった！"};
  // Four characters wide whatever the number: three digits and P.
  pages.push_back(U"体力が最大" + base::right(U"    " + withSign(maximum) + U"P", 4) +
                  U"になった！");
  pages.push_back(U"かしこさが" + riseOfTen(game) + U"上がった！");
  pages.push_back(U"運の良さが" + riseOfTen(game) + U"上がった！");
  maps::showStatus(game);
  services::showMessage(game, std::move(pages));
}

}  // namespace events
