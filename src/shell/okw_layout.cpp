#include "shell/okw_layout.h"

#include "base/control_table.h"

namespace shell {

namespace {

using namespace base;

// Wide enough for its caption and for the line that says what starts; the buttons sit below it.
constexpr int okwWidth = 3000;
constexpr int okwHeight = 1590;

}  // namespace

void layOutOkw(Form& w) {
  setLook(w, {.caption = U"確認", .width = okwWidth, .height = okwHeight, .controlBox = false});
  w.add(label("Label1", U"", 120, 120, 2760, 525));
  w.add(defaultButton(button("Command1", U"ＯＫ", 600, 720, 735, 375)));
  w.add(cancelButton(button("Command2", U"ｷｬﾝｾﾙ", 1560, 720, 735, 375)));
}

void placeOkw(Form& okw, const Form& main) {
  okw.width = okwWidth;
  okw.height = okwHeight;
  okw.top = main.top + (main.height - okwHeight) / 2 - 550;
  okw.left = main.left + (main.width - okwWidth) / 2 + 1100;
}

}  // namespace shell
