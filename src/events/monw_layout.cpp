#include "events/monw_layout.h"

#include "base/control_table.h"

namespace events {

namespace {

using namespace base;

constexpr Rgb lightPeach = fromBgr(0xC0E0FF);
constexpr int shownWidth = 1305;
constexpr int shownHeight = 2450;

}  // namespace

void layOutMonw(Form& w) {
  setLook(w, {.caption = U"紋章",
              .width = 1620,
              .height = 2085,
              .backColor = lightPeach,
              .controlBox = false});
  w.add(withFont(pictureBox("mado", 120, 30, 1095, 1455, lightPeach),
                 Font{U"ＭＳ Ｐゴシック", 12, false}));
  w.add(button("Command1", U"Push", 240, 1560, 735, 375));
}

void placeMonw(Form& monw, const Form& main) {
  monw.left = main.left + (main.width - shownWidth) / 2;
  monw.top = main.top + (main.height - shownHeight) / 2;
  monw.width = shownWidth;
  monw.height = shownHeight;
}

}  // namespace events
