#include "belongings/itemw.h"

#include "base/control_table.h"
#include "services/quitting.h"

namespace belongings {

namespace {

constexpr base::Rgb blue = base::fromBgr(0x800000);

base::Control hidden(base::Control c) {
  c.visible = false;
  return c;
}

}  // namespace

Itemw::Itemw(world::Game& game, const std::vector<base::Text>& names) : Form("itemw"), game_(game) {
  caption = U"鞄の中";
  controlBox = false;
  backColor = blue;
  left = designLeft;
  top = designTop;
  width = designWidth;
  height = designHeight;
  auto& list =
      add(base::makeControl(base::ControlKind::listBox, "List1", U"", 1320, 960, 1095, 1830));
  list.items = names;
  auto& picked = add(base::label("Label1", U"", 1320, 240, 1095, 375));
  picked.ownBackColor = true;
  picked.backColor = 0xFFFFFF;
  add(hidden(base::button("Command1", U"", 120, 120, 855, 495)));
  add(hidden(base::button("Command2", U"捨てる", 120, 840, 855, 495)));
  add(hidden(base::button("Command4", U"OK", 120, 1560, 855, 375)));
  add(base::button("Command3", U"選ぶ", 120, 2160, 855, 375));
  add(base::button("Command5", U"ｷｬﾝｾﾙ", 120, 2760, 855, 375)).isCancel = true;
}

void Itemw::click(const std::string& control) {
  auto c = [this](const char* name) -> base::Control& { return (*this)[name]; };
  if (control == "List1") {
    int row = c("List1").listIndex;
    // A click below the last line picks nothing.
    if (row < 0 || row >= static_cast<int>(c("List1").items.size())) return;
    game_.bagPick = static_cast<world::I2>(row + 1);
    c("Label1").caption = c("List1").items[static_cast<std::size_t>(row)];
    c("Command1").visible = true;
    c("Command2").visible = true;
    setFocus("Command1");
  } else if (control == "Command1" || control == "Command2") {
    bool first = control == "Command1";
    game_.bagAction = first ? 1 : 2;
    c(first ? "Command2" : "Command1").visible = false;
    c("Command4").visible = true;
    setFocus("Command4");
  } else if (control == "Command4") {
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
