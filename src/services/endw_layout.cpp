#include "services/endw_layout.h"

#include "base/control_table.h"

namespace services {

namespace {

using namespace base;

constexpr Rgb blue = fromBgr(0x800000);

Control choice(std::string name, Text caption, int top) {
  return withForeColor(optionButton(std::move(name), std::move(caption), 120, top, 1815, 375),
                       0xFFFFFF);
}

}  // namespace

void layOutEndw(Form& w) {
  setLook(
      w,
      {.caption = U"終了", .width = 2070, .height = 2400, .backColor = blue, .controlBox = false});
  w.add(selected(choice("Option1", U"記録して終了", 120)));
  w.add(choice("Option2", U"記録だけする", 720));
  w.add(choice("Option3", U"記録せず終了", 1320));
  w.add(button("Command1", U"OK", 120, 1920, 855, 375));
  w.add(cancelButton(button("Command2", U"ｷｬﾝｾﾙ", 1080, 1920, 855, 375)));
}

void placeEndw(Form& endw, const Form& main) {
  endw.left = main.left + (main.width - endw.width) / 2;
  endw.top = main.top + (main.height - endw.height) / 2;
}

}  // namespace services
