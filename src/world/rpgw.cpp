#include "world/rpgw.h"

#include "world/game.h"
#include "world/rpgw_layout.h"

namespace world {

Rpgw::Rpgw() : Form("rpgw"), view(withControls(*this)) {}

Rpgw& Rpgw::withControls(Rpgw& self) {
  layOutRpgw(self);
  return self;
}

void enableArrowPads(Rpgw& rpgw, bool enabled) {
  for (Command walk : {Command::walkLeft, Command::walkRight, Command::walkUp, Command::walkDown}) {
    auto& pad = rpgw.view.offering(walk);
    pad.enabled = enabled;
    drawArrowPad(pad.picture, walk, enabled);
  }
}

void setCaption(Game& game) {
  auto& form = *game.rpgw;
  if (game.map.mapTitle.empty()) {
    form.caption = U"ミルカドラ１";
  } else {
    form.caption = U"ミルカドラ１  ：" + base::replaceFirst(game.map.mapTitle, U"*", game.heroName);
  }
}

}  // namespace world
