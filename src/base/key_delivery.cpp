#include "base/key_delivery.h"

namespace base {

namespace {

constexpr int keyEnter = 13;
constexpr int keyEscape = 27;
constexpr int keySpace = 32;

bool isArrow(int keyCode) {
  return keyCode >= 37 && keyCode <= 40;
}

// The arrows, Home, End, Page Up and Page Down.
bool movesInside(int keyCode) {
  return keyCode >= 33 && keyCode <= 40;
}

}  // namespace

bool controlEditsKey(ControlKind kind, int keyCode) {
  switch (kind) {
    case ControlKind::textBox:
      return keyCode != keyEnter && keyCode != keyEscape;
    case ControlKind::listBox:
    case ControlKind::hScrollBar:
      return movesInside(keyCode);
    default:
      return false;
  }
}

AfterKey deliverKeyDown(Form& form, const std::string& control, const KeyStroke& key) {
  const ControlKind kind = control.empty() ? ControlKind::label : form[control].kind;
  if (key.keyCode == keyEnter) {
    // A held Enter presses nothing more; in a list Enter picks the row, like a click.
    if (key.autoRepeat) return AfterKey::nothing;
    if (kind == ControlKind::listBox) {
      form.userPickRow(control, key.listRow);
    } else if (kind == ControlKind::optionButton) {
      // Enter on an option chooses it and then does what Enter does in the window.
      form.userClick(control);
      if (form.isOpen()) form.userEnter();
    } else {
      form.userEnter();
    }
    return AfterKey::nothing;
  }
  // Escape says no, cancels or closes, where the window has such a button.
  if (key.keyCode == keyEscape) {
    if (key.autoRepeat) return AfterKey::nothing;
    if (form.userEscape()) return AfterKey::nothing;
  }
  // Space presses the focused button or chooses the focused option, as a click does; in a list it
  // picks the row.
  if (key.keyCode == keySpace &&
      (kind == ControlKind::button || kind == ControlKind::optionButton)) {
    if (!key.autoRepeat) form.userClick(control);
    return AfterKey::nothing;
  }
  if (key.keyCode == keySpace && kind == ControlKind::listBox) {
    form.userPickRow(control, key.listRow);
    return AfterKey::nothing;
  }
  if (!controlEditsKey(kind, key.keyCode)) {
    form.userKeyDown(key.keyCode, key.shift, key.keyAscii);
    // In a dialog the arrow keys go from button to button, as Tab does.
    if (!form.keyPreview && isArrow(key.keyCode) &&
        (kind == ControlKind::button || kind == ControlKind::pictureBox ||
         kind == ControlKind::optionButton || control.empty())) {
      return key.keyCode == 39 || key.keyCode == 40 ? AfterKey::focusForward
                                                    : AfterKey::focusBackward;
    }
    return AfterKey::nothing;
  }
  // The control edits the key itself (cursor keys, Home and End, Backspace); the game still hears
  // the key first and may refuse the character it types.
  form.userKeyDown(key.keyCode, key.shift, 0);
  if (kind != ControlKind::textBox || key.keyAscii < keySpace) return AfterKey::controlEdits;
  int keyAscii = key.keyAscii;
  if (form.keyPreview) form.keyPress("", keyAscii);
  if (keyAscii != 0) form.keyPress(control, keyAscii);
  return keyAscii == 0 ? AfterKey::nothing : AfterKey::controlEdits;
}

void deliverKeyUp(Form& form, const KeyStroke& key) {
  form.userKeyUp(key.keyCode, key.shift);
}

}  // namespace base
