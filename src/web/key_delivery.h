// A key the page delivers to a window: the handlers it runs, as on the desktop.
#pragma once

#include <string>

#include "base/form.h"

namespace web {

struct KeyStroke {
  int keyCode = 0;
  int shift = 0;
  int keyAscii = 0;
  bool autoRepeat = false;
  int listRow = -1;  // the focused list's current row
};

enum class FocusMove { none, forward, backward };

// control is the focused control, empty for the window itself.
FocusMove deliverKeyDown(base::Form& form, const std::string& control, const KeyStroke& key);
FocusMove deliverKeyUp(base::Form& form, const KeyStroke& key);

}  // namespace web
