// Qt's keys as the virtual-key codes and characters the game's handlers expect.
#pragma once

#include <QKeyEvent>

namespace ui {

struct GameKey {
  int keyCode = 0;   // virtual-key code, 0 when the key has none
  int keyAscii = 0;  // the character typed, 0 when none
  int shift = 0;     // 1 Shift, 2 Ctrl, 4 Alt
};

GameKey gameKey(const QKeyEvent& event);

}  // namespace ui
