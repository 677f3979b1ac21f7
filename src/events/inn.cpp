// The inn: a night's stay restores every hit point for the price person 1 names.

#include "events/inn.h"

#include "events/events.h"
#include "field/drawing.h"
#include "field/status_lines.h"
#include "shell/message_window.h"
#include "shell/rpgw.h"

namespace events {

namespace {

constexpr int nightTile = 98;
constexpr int cell = 32;

void paintNight(shell::Game& game) {
  auto& rpgw = *game.rpgw;
  auto& box = rpgw["mapw"].picture;
  const auto& tiles = rpgw["Picture1"].picture;
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 20; ++c)
      box.blit((c - 1) * cell, (r - 1) * cell, cell, cell, tiles, cell * game.tileSheetX[nightTile],
               cell * game.tileSheetY[nightTile], base::RasterOp::copy);
}

}  // namespace

// The night stays until the field timer finds the main window active again and redraws it.
void innNight(shell::Game& game) {
  game.fieldAnimation = -1;
  auto& timer = (*game.rpgw)["Timer1"];
  timer.enabled = false;
  field::setKeep(game, false);
  paintNight(game);
  field::setKeep(game, true);
  paintNight(game);
  timer.enabled = true;
}

void visitInn(shell::Game& game) {
  const base::Text& name = game.personText[1][1];
  const base::Text& priceText = game.personText[2][1];
  int price = base::wholeValue(priceText);
  base::Text shown = base::right(base::padLeft(priceText + U"G", 4), 4);
  game.messageText[1] =
      U"こんにちは" + name + U"です。一泊" + shown + U"ですが、お泊まりになりますか？";
  game.messageText[9] = U"ありがとうございます。失礼ですが、料金先払いでお願いします。";
  game.messageText[10] = U"そうですか、それではお体を大切にして下さい";
  shell::askYesNo(game, 1);
  if (game.yesNoAnswer != 1) return;
  if (price > game.heroGold) {
    game.messageText[1] = U"残念ですが、お金が足りません。またのおこしをお待ちしています";
    shell::showMessage(game, 1);
  } else {
    innNight(game);
    game.messageText[1] = U"では、ごゆっくりおくつろぎ下さい。";
    game.messageText[2] = U"夜が更けていきます。";
    game.messageText[3] = U"おはようございます。それではお気をつけてお出かけ下さい。";
    shell::showMessage(game, 3);
    game.heroHp = game.levelMaxHp[static_cast<std::size_t>(game.heroLevel)];
    game.heroGold -= price;
    game.fieldAnimation = 1;
    field::showStatus(game);
  }
  // A yes kept from here would let the message window end a cleared game at its next PUSH.
  game.yesNoAnswer = 0;
}

}  // namespace events
