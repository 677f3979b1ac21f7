// The inn: a night's stay restores every hit point for the price person 1 names.

#include "events/inn.h"

#include "events/events.h"
#include "maps/drawing.h"
#include "maps/status_lines.h"
#include "services/textw.h"
#include "world/rpgw.h"

namespace events {

namespace {

constexpr int nightTile = 98;
constexpr int cell = 32;

// Rows and columns count from 1, hence the minus one: the 20 by 12 squares cover an area of 640 by
// 384.
void paintNight(world::Game& game) {
  auto& box = game.rpgw->view.mapw.picture;
  const auto& tiles = game.rpgw->view.tileSheet.picture;
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 20; ++c)
      box.blit((c - 1) * cell, (r - 1) * cell, cell, cell, tiles, cell * game.tileSheetX[nightTile],
               cell * game.tileSheetY[nightTile], base::RasterOp::copy);
}

}  // namespace

// The night stays until the field timer finds the main window active again and redraws it.
void innNight(world::Game& game) {
  // Stays at -1 after innNight returns; visitInn sets it back to 1 once the stay is paid.
  game.fieldAnimation = -1;
  auto& timer = game.rpgw->view.timer;
  // Stopped so that the timer does not tick while the two paintings are under way.
  timer.enabled = false;
  maps::setKeep(game, false);
  paintNight(game);
  maps::setKeep(game, true);
  paintNight(game);
  timer.enabled = true;
}

void visitInn(world::Game& game) {
  const base::Text& name = game.map.personText[1][1];
  const base::Text& priceText = game.map.personText[2][1];
  int price = base::wholeValue(priceText);
  // Right-aligned in four characters, so a price text of "50" is shown as " 50G".
  base::Text shown = base::right(base::padLeft(priceText + U"G", 4), 4);
  bool stays = services::askYesNo(
      game, U"こんにちは" + name + U"です。一泊" + shown + U"ですが、お泊まりになりますか？",
      U"ありがとうございます。失礼ですが、料金先払いでお願いします。",
      U"そうですか、それではお体を大切にして下さい");
  if (!stays) return;
  // A hero with exactly the price may stay. The refusal leaves gold, hit points and the field
  // untouched.
  if (price > game.heroGold) {
    services::showMessage(game, {U"残念ですが、お金が足りません。またのおこしをお待ちしています"});
  } else {
    // Painted before the messages, so their pages appear over the darkened field.
    innNight(game);
    services::showMessage(game, {U"では、ごゆっくりおくつろぎ下さい。", U"夜が更けていきます。",
                                 U"おはようございます。それではお気をつけてお出かけ下さい。"});
    game.heroHp = game.levelMaxHp[static_cast<std::size_t>(game.heroLevel)];
    game.heroGold -= price;
    game.fieldAnimation = 1;
    // Comes last so that the status lines are drawn after both hit points and gold have changed.
    maps::showStatus(game);
  }
}

}  // namespace events
