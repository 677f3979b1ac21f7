#include "events/monw.h"

#include "events/event_text.h"
#include "events/events.h"
#include "events/monw_layout.h"
#include "services/quitting.h"
#include "world/rpgw.h"

namespace events {

namespace {

// The narrow window holds four or five characters a line.
constexpr const char32_t* noCrestYet[] = {U"紋章は、", U"まだ", U"見つけて", U"いません。"};

}  // namespace

Monw::Monw(world::Game& game) : Form("monw"), game_(game) {
  layOutMonw(*this);
}

void Monw::load() {
  placeMonw(*this, *game_.rpgw);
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
