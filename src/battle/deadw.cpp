#include "battle/deadw.h"

#include "battle/deadw_layout.h"
#include "services/quitting.h"

namespace battle {

Deadw::Deadw(world::Game& game) : base::Form("deadw"), game_(game) {
  layOutDeadw(*this, game);
}

void Deadw::click(const std::string& control) {
  if (control == "Command1") close();
}

void Deadw::queryUnload(int reason) {
  services::closeRequest(game_, reason);
}

}  // namespace battle
