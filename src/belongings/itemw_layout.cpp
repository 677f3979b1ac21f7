#include "belongings/itemw_layout.h"

#include "base/control_table.h"

namespace belongings {

namespace {

using namespace base;

constexpr Rgb blue = fromBgr(0x800000);
constexpr int cornerInset = 20;

}  // namespace

void layOutItemw(Form& w) {
  setLook(w, {.caption = U"鞄の中",
              .left = 2250,
              .top = 1470,
              .width = 2520,
              .height = 3180,
              .backColor = blue,
              .controlBox = false});
  w.add(listBox("List1", 1320, 960, 1095, 1830));
  w.add(withBackColor(label("Label1", U"", 1320, 240, 1095, 375), 0xFFFFFF));
  // The action's caption is the bag's: 食べる or 使う.
  w.add(hidden(button("Command1", U"", 120, 120, 855, 495)));
  w.add(hidden(button("Command2", U"捨てる", 120, 840, 855, 495)));
  w.add(hidden(button("Command4", U"OK", 120, 1560, 855, 375)));
  w.add(button("Command3", U"選ぶ", 120, 2160, 855, 375));
  w.add(cancelButton(button("Command5", U"ｷｬﾝｾﾙ", 120, 2760, 855, 375)));
}

void placeFoodBag(Form& itemw, const Form& main) {
  itemw.left += main.left;
  itemw.top += main.top;
}

void placeFoodBagBeside(Form& itemw, const Form& window) {
  itemw.left = window.left + window.width - itemw.width - cornerInset;
  itemw.top = window.top + window.height - itemw.height - cornerInset;
}

void placeItemBag(Form& itemw, const Form& main) {
  itemw.left = main.left + (main.width - itemw.width) / 2;
  itemw.top = main.top + (main.height - itemw.height) / 2;
  itemw.width = 2640;
  itemw.height = 3630;
}

}  // namespace belongings
