#include "web/key_delivery.h"

namespace web {

namespace {

bool isArrow(int keyCode) {
  return keyCode >= 37 && keyCode <= 40;
}

}  // namespace

FocusMove deliverKeyDown(base::Form& form, const std::string& control, const KeyStroke& key) {
  using base::ControlKind;
  const ControlKind kind = control.empty() ? ControlKind::label : form[control].kind;
  if (key.keyCode == 13) {
    // A held Enter presses nothing more; in a list Enter picks the row, like a click.
    if (key.autoRepeat) return FocusMove::none;
    if (kind == ControlKind::listBox) {
      form.userPickRow(control, key.listRow);
    } else if (kind == ControlKind::optionButton) {
      form.userClick(control);
      if (form.isOpen()) form.userEnter();
    } else {
      form.userEnter();
    }
    return FocusMove::none;
  }
  if (key.keyCode == 27) {
    if (key.autoRepeat) return FocusMove::none;
    if (form.userEscape()) return FocusMove::none;
  }
  if (key.keyCode == 32 && (kind == ControlKind::button || kind == ControlKind::optionButton)) {
    if (!key.autoRepeat) form.userClick(control);
    return FocusMove::none;
  }
  if (kind == ControlKind::listBox && key.keyCode == 32) {
    form.userPickRow(control, key.listRow);
    return FocusMove::none;
  }
  form.userKeyDown(key.keyCode, key.shift, key.keyAscii);
  // In a dialog the arrow keys go from button to button, as Tab does.
  if (!form.keyPreview && isArrow(key.keyCode) &&
      (kind == ControlKind::button || kind == ControlKind::pictureBox ||
       kind == ControlKind::optionButton || control.empty())) {
    return key.keyCode == 39 || key.keyCode == 40 ? FocusMove::forward : FocusMove::backward;
  }
  return FocusMove::none;
}

FocusMove deliverKeyUp(base::Form& form, const KeyStroke& key) {
  form.userKeyUp(key.keyCode, key.shift);
  return FocusMove::none;
}

}  // namespace web
