#include "services/textw_layout.h"

#include "base/control_table.h"

namespace services {

namespace {

using namespace base;

constexpr Rgb blue = fromBgr(0x800000);
constexpr int textwWidth = 3735;
constexpr int textwHeight = 3330;

}  // namespace

void layOutTextw(Form& w) {
  setLook(w, {.caption = U"メッセージ",
              .width = textwWidth,
              .height = textwHeight,
              .backColor = blue,
              .controlBox = false});
  w.add(withFont(pictureBox("mado", 120, 120, 3375, 2175, 0xFFFFFF),
                 Font{U"ＭＳ Ｐゴシック", 12, false}));
  w.add(hidden(button("hai", U"はい", 360, 2400, 735, 375)));
  w.add(hidden(cancelButton(button("iie", U"いいえ", 1320, 2400, 735, 375))));
  w.add(hidden(defaultButton(button("push", U"PUSH", 2400, 2400, 735, 375))));
}

void placeTextw(Form& textw, const Form& main) {
  textw.left = main.left + (main.width - textw.width) / 2;
  textw.top = main.top + (main.height - textw.height) / 2;
  textw.width = textwWidth;
  textw.height = textwHeight;
}

}  // namespace services
