/*
 * Turns a Qt key event into a virtual-key code, a typed character and a modifier mask. The code is
 * looked up first, because the character step tests it for Backspace and Enter; other characters
 * come from the event's own text. A key with no code here gets 0 but can still yield a character.
 */
#include "ui/key_mapping.h"

namespace ui {

namespace {

int virtualKey(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers() & Qt::KeypadModifier;
  // Must come before the common cases: Key_Minus gives 109 here but 189 on the main block. Keypad
  // keys not listed, such as Enter, fall through to the switch.
  if (keypad) {
    // The numeric keypad has codes of its own: 96..105 for its digits, 109 for its minus.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
    if (key == Qt::Key_Minus) return 109;
    if (key == Qt::Key_Plus) return 107;
    if (key == Qt::Key_Asterisk) return 106;
    if (key == Qt::Key_Slash) return 111;
    if (key == Qt::Key_Period) return 110;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return 48 + (key - Qt::Key_0);
  // Qt numbers F1 to F12 in one unbroken run, so an offset is enough: F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    // The Japanese keyboard's colon and at-sign keys.
    case Qt::Key_Colon:
      return 186;
    case Qt::Key_At:
      return 192;
    case Qt::Key_Semicolon:
      return 187;
    case Qt::Key_Comma:
      return 188;
    case Qt::Key_Minus:
      return 189;
    case Qt::Key_Period:
      return 190;
    case Qt::Key_Slash:
      return 191;
    case Qt::Key_BracketLeft:
      return 219;
    case Qt::Key_Backslash:
      return 220;
    case Qt::Key_BracketRight:
      return 221;
    case Qt::Key_AsciiCircum:
      return 222;
    default:
      return 0;
  }
}

}  // namespace

GameKey gameKey(const QKeyEvent& event) {
  GameKey out;
  out.keyCode = virtualKey(event);
  Qt::KeyboardModifiers m = event.modifiers();
  // The bits add up, so Shift with Ctrl gives 3.
  out.shift = (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
              (m & Qt::AltModifier ? 4 : 0);
  // Set outright, since the range test below would drop 8 and 13 as control characters; they also
  // hold with Ctrl or Alt down.
  if (out.keyCode == 8) {
    out.keyAscii = 8;
  } else if (out.keyCode == 13) {
    out.keyAscii = 13;
  } else if (!(m & (Qt::ControlModifier | Qt::AltModifier))) {
    QString text = event.text();
    // Takes exactly one UTF-16 unit, so empty text, longer text and control characters such as Tab
    // leave keyAscii at 0.
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() != 127)
      out.keyAscii = text[0].unicode();
  }
  return out;
}

}  // namespace ui
