#include "shell/pupilw_layout.h"

#include "base/control_table.h"

namespace shell {

namespace {

using namespace base;

constexpr int pupilwWidth = 3600;
constexpr int pupilwHeight = 2130;

}  // namespace

void layOutPupilw(Form& w) {
  setLook(
      w,
      {.caption = U"出席番号", .width = pupilwWidth, .height = pupilwHeight, .controlBox = false});
  w.add(label("Label1", U"", 120, 120, 3360, 525));
  w.add(textBox("Text1", 1320, 720, 960, 375, 3));
  w.add(label("Label2", U"", 120, 1200, 3360, 300));
  w.add(defaultButton(button("Command1", U"ＯＫ", 1432, 1560, 735, 375)));
}

void placePupilw(Form& w, const Form& main) {
  w.width = pupilwWidth;
  w.height = pupilwHeight;
  w.top = main.top + (main.height - pupilwHeight) / 2;
  w.left = main.left + (main.width - pupilwWidth) / 2;
}

}  // namespace shell
