// What a key does to a window: the one rule both front ends follow. The platform turns its key
// event into a KeyStroke, lets the form have it here, and then does what it is told: nothing more,
// let the focused control edit itself, or move the focus as Tab does.
#pragma once

#include <string>

#include "base/form.h"

namespace base {

struct KeyStroke {
  int keyCode = 0;  // a virtual key code
  int shift = 0;    // 1 Shift, 2 Ctrl, 4 Alt
  int keyAscii = 0;
  bool autoRepeat = false;
  int listRow = -1;  // the focused list's current row
};

enum class AfterKey { nothing, controlEdits, focusForward, focusBackward };

// Whether a control of this kind edits the key itself once the game has heard it: a text box
// takes every key but Enter and Escape, a list and a scroll bar their cursor keys.
bool controlEditsKey(ControlKind kind, int keyCode);

// control is the focused control, empty for the window itself. controlEdits on a text box with a
// character (keyAscii of 32 or more) means the game let the character through: the box types it.
AfterKey deliverKeyDown(Form& form, const std::string& control, const KeyStroke& key);
// A held key repeats its key-down only: the platform passes the key-up once, when it is let go.
void deliverKeyUp(Form& form, const KeyStroke& key);

}  // namespace base
