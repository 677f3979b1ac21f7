#include "events/convw_layout.h"

#include "base/control_table.h"

namespace events {

namespace {

using namespace base;

constexpr Rgb blue = fromBgr(0x800000);

}  // namespace

void layOutConvw(Form& w) {
  setLook(w, {.caption = U"コンビニエンスストアー",
              .width = 2880,
              .height = 4260,
              .backColor = blue,
              .controlBox = false});
  w.add(withFont(pictureBox("mado", 120, 120, 2655, 855, 0xFFFFFF),
                 Font{U"ＭＳ Ｐゴシック", 12, false}));
  w.add(button("Command1", U"はい", 120, 1080, 735, 375));
  w.add(cancelButton(button("Command2", U"いいえ", 960, 1080, 735, 375)));
  w.add(hidden(button("push", U"Push", 1920, 1080, 615, 375)));
  w.add(hidden(button("ok", U"買う", 120, 1560, 855, 375)));
  w.add(hidden(withBackColor(label("Label1", U"", 1080, 1560, 1695, 375), 0xFFFFFF)));
  w.add(hidden(button("erabu", U"選ぶ", 120, 2160, 855, 375)));
  w.add(disabled(
      withFont(listBox("List1", 1080, 2040, 1695, 1785), Font{U"ＭＳ ゴシック", 9.75, false})));
  w.add(cancelButton(button("kyan", U"ｷｬﾝｾﾙ", 120, 3720, 855, 375)));
}

void placeConvw(Form& convw, const Form& main) {
  convw.left = main.left + (main.width - convw.width) / 2;
  convw.top = main.top + (main.height - convw.height) / 2;
}

}  // namespace events
