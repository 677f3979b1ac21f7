#include "belongings/itemw.h"

#include "belongings/itemw_layout.h"
#include "services/quitting.h"

namespace belongings {

Itemw::Itemw(world::Game& game, const std::vector<base::Text>& names) : Form("itemw"), game_(game) {
  layOutItemw(*this);
  (*this)["List1"].items = names;
}

void Itemw::click(const std::string& control) {
  auto c = [this](const char* name) -> base::Control& { return (*this)[name]; };
  if (control == "List1") {
    int row = c("List1").listIndex;
    // A click below the last line picks nothing.
    if (row < 0 || row >= static_cast<int>(c("List1").items.size())) return;
    // Rows count from 0 and bag slots from 1, so row 0 gives bagPick 1 and 0 is left to mean that
    // nothing is picked.
    game_.bagPick = static_cast<world::I2>(row + 1);
    c("Label1").caption = c("List1").items[static_cast<std::size_t>(row)];
    c("Command1").visible = true;
    c("Command2").visible = true;
    setFocus("Command1");
  } else if (control == "Command1" || control == "Command2") {
    bool first = control == "Command1";
    game_.bagAction = first ? 1 : 2;
    // With the other button hidden, the action can be changed only by picking a line again or by
    // Command3.
    c(first ? "Command2" : "Command1").visible = false;
    c("Command4").visible = true;
    setFocus("Command4");
  } else if (control == "Command4") {
    // A line with an empty name counts as no pick: bagPick falls back to 0 while bagAction stays
    // as chosen.
    if (c("Label1").caption.empty()) game_.bagPick = 0;
    close();
  } else if (control == "Command3") {
    chooseAgain();
  } else if (control == "Command5") {
    game_.bagAction = 0;
    game_.bagPick = 0;
    close();
  }
}

void Itemw::chooseAgain() {
  (*this)["Label1"].caption.clear();
  (*this)["Command1"].visible = false;
  (*this)["Command2"].visible = false;
  (*this)["Command4"].visible = false;
  game_.bagPick = 0;
  game_.bagAction = 0;
}

void Itemw::queryUnload(int reason) {
  services::closeRequest(game_, reason);
}

}  // namespace belongings
