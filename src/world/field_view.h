// The field's screen in the main window, held by typed handles: the map box, the three sheets,
// the status lines, the pads and buttons of the commands, and the field timer. The names are
// the controls' names in the main window.
#pragma once

#include <array>

#include "base/form.h"
#include "world/command.h"

namespace world {

namespace fieldControl {
inline constexpr char mapBox[] = "mapw";
inline constexpr char tileSheet[] = "Picture1";
inline constexpr char characterSheet[] = "Picture2";
inline constexpr char maskSheet[] = "Picture3";
inline constexpr char timer[] = "Timer1";
// The status lines, top to bottom: name and level, hit points and gold, experience.
inline constexpr std::array<const char*, 3> statusLines{"Label1", "Label2", "Label4"};
}  // namespace fieldControl

struct FieldView {
  // Finds the controls in the main window, which holds them for as long as it lives.
  explicit FieldView(base::Form& rpgw);

  base::Control& mapw;
  base::Control& tileSheet;
  base::Control& characterSheet;
  base::Control& maskSheet;
  base::Control& timer;
  std::array<base::Control*, 3> statusLines;

  // The pad or button that offers the command.
  base::Control& offering(Command c) const { return *offers_[static_cast<std::size_t>(c)]; }
  // Whether the field offers the command now: a pad that can be pressed, a button that shows.
  bool offers(Command c) const {
    const base::Control& control = offering(c);
    return isWalk(c) ? control.enabled : control.visible;
  }

 private:
  std::array<base::Control*, commandCount> offers_;
};

inline FieldView::FieldView(base::Form& rpgw)
    : mapw(rpgw[fieldControl::mapBox]),
      tileSheet(rpgw[fieldControl::tileSheet]),
      characterSheet(rpgw[fieldControl::characterSheet]),
      maskSheet(rpgw[fieldControl::maskSheet]),
      timer(rpgw[fieldControl::timer]),
      statusLines{&rpgw[fieldControl::statusLines[0]], &rpgw[fieldControl::statusLines[1]],
                  &rpgw[fieldControl::statusLines[2]]} {
  for (int c = 0; c < commandCount; ++c)
    offers_[static_cast<std::size_t>(c)] = &rpgw[controlOf(static_cast<Command>(c))];
}

}  // namespace world
