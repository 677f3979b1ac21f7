#include "services/clickw.h"

#include "services/clickw_layout.h"
#include "services/quitting.h"

namespace services {

Clickw::Clickw(world::Game& game) : Form("clickw"), game_(game) {
  layOutClickw(*this);
}

void Clickw::load() {
  sizeClickw(*this);
}

void Clickw::click(const std::string& control) {
  if (control == "Command1") close();
}

void Clickw::queryUnload(int reason) {
  closeRequest(game_, reason);
}

}  // namespace services
