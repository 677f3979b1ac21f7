#include "battle/deadw_layout.h"

#include "battle/portrait.h"

namespace battle {

namespace {
constexpr base::Rgb red = 0xFF0000;
constexpr base::Rgb white = 0xFFFFFF;
constexpr base::Rgb black = 0x000000;
}  // namespace

void layOutDeadw(base::Form& deadw, world::Game& game) {
  base::setLook(deadw, {.caption = U"やられたー",
                        .width = 4365,
                        .height = 945,
                        .backColor = red,
                        .controlBox = false});
  base::addControls(
      deadw, {
                 withHeroPortrait(base::pictureBox("sp", 120, 60, 495, 495, black), game),
                 base::withColours(base::label("Label1", U"", 720, 180, 2400, 255), white, red),
                 base::defaultButton(base::button("Command1", U"Push", 3240, 120, 855, 375)),
             });
}

base::Place deadwPlace(const base::Form& pracw, const base::Form& deadw) {
  return {pracw.left + (pracw.width - deadw.width) / 2,
          pracw.top + (pracw.height - deadw.height) / 2};
}

}  // namespace battle
