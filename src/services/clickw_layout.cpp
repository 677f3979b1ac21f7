#include "services/clickw_layout.h"

#include "base/control_table.h"

namespace services {

namespace {

using namespace base;

// The notice keeps its lower right corner where the battle puts it and grows to the left and up,
// short of the battle's command buttons, so that its caption and its line can be read.
constexpr int clickwWidth = 1900;
constexpr int clickwHeight = 1710;

}  // namespace

void layOutClickw(Form& w) {
  setLook(w,
          {.caption = U"確認", .width = clickwWidth, .height = clickwHeight, .controlBox = false});
  w.add(label("Label1", U"結果を確かめたら、OK を押してください。", 120, 120, 1660, 630));
  w.add(defaultButton(button("Command1", U"OK", 582, 840, 735, 375)));
}

void sizeClickw(Form& clickw) {
  clickw.width = clickwWidth;
  clickw.height = clickwHeight;
}

}  // namespace services
