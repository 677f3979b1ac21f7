#include "events/monw.h"

#include "base/control_table.h"
#include "events/event_text.h"
#include "events/events.h"
#include "services/quitting.h"
#include "world/rpgw.h"

namespace events {

namespace {

constexpr base::Rgb lightPeach = base::fromBgr(0xC0E0FF);
constexpr int shownWidth = 1305;
constexpr int shownHeight = 2450;

// The narrow window holds four or five characters a line.
constexpr const char32_t* noCrestYet[] = {U"紋章は、", U"まだ", U"見つけて", U"いません。"};

}  // namespace

Monw::Monw(world::Game& game) : Form("monw"), game_(game) {
  caption = U"紋章";
  controlBox = false;
  backColor = lightPeach;
  width = 1620;
  height = 2085;
  auto& mado = add(base::pictureBox("mado", 120, 30, 1095, 1455, lightPeach));
  mado.font = base::Font{U"ＭＳ Ｐゴシック", 12, false};
  add(base::button("Command1", U"Push", 240, 1560, 735, 375));
}

void Monw::load() {
  const auto& main = *game_.rpgw;
  left = main.left + (main.width - shownWidth) / 2;
  top = main.top + (main.height - shownHeight) / 2;
  width = shownWidth;
  height = shownHeight;
  auto& mado = (*this)["mado"].picture;
  // An empty box would only say Push: the player is told that the crests are still to be found.
  if (game_.crests[1] == 0 && game_.crests[2] == 0 && game_.crests[3] == 0) {
    for (const char32_t* line : noCrestYet) mado.print(line);
    return;
  }
  for (int j = 1; j <= 3; ++j)
    mado.print(game_.crests[j] == 0 ? Text() : itemName(game_, game_.crests[j]));
}

void Monw::click(const std::string& control) {
  if (control == "Command1") close();
}

void Monw::queryUnload(int reason) {
  services::closeRequest(game_, reason);
}

void crestCommand(world::Game& game) {
  game.fieldPaused = -1;
  game.commandOpen = 1;
  Monw monw(game);
  game.windows.runModal(monw);
  game.commandOpen = 0;
}

}  // namespace events
