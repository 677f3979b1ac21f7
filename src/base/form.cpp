#include "base/form.h"

#include <algorithm>
#include <stdexcept>

namespace base {

Form::Form(std::string name) : name_(std::move(name)) {}

Control& Form::add(Control control) {
  controls_.push_back(std::make_unique<Control>(std::move(control)));
  return *controls_.back();
}

Control& Form::operator[](const std::string& name) {
  for (auto& c : controls_)
    if (c->name == name) return *c;
  throw std::logic_error("form " + name_ + " has no control " + name);
}

const Control& Form::operator[](const std::string& name) const {
  for (const auto& c : controls_)
    if (c->name == name) return *c;
  throw std::logic_error("form " + name_ + " has no control " + name);
}

bool Form::has(const std::string& name) const {
  for (const auto& c : controls_)
    if (c->name == name) return true;
  return false;
}

void Form::setFocus(const std::string& control) {
  focus_ = control;
}

void Form::selectOption(const std::string& control) {
  for (auto& c : controls_)
    if (c->kind == ControlKind::optionButton) c->value = c->name == control;
}

namespace {
bool usable(const Control& c) {
  return c.visible && c.enabled;
}
}  // namespace

void Form::userClick(const std::string& control) {
  Control& c = (*this)[control];
  if (!usable(c)) return;
  if (c.kind == ControlKind::optionButton) selectOption(control);
  if (c.kind == ControlKind::button || c.kind == ControlKind::optionButton ||
      c.kind == ControlKind::textBox || c.kind == ControlKind::listBox) {
    focus_ = control;
  }
  click(control);
}

void Form::userPickRow(const std::string& control, int row) {
  Control& c = (*this)[control];
  if (!usable(c) || row < 0 || row >= static_cast<int>(c.items.size())) return;
  c.listIndex = row;
  focus_ = control;
  click(control);
}

void Form::userType(const std::string& control, const Text& text) {
  Control& c = (*this)[control];
  if (!usable(c)) return;
  focus_ = control;
  for (char32_t ch : text) {
    int keyAscii = static_cast<int>(ch);
    if (keyPreview) keyPress("", keyAscii);
    if (keyAscii != 0) keyPress(control, keyAscii);
    if (keyAscii == 0 || c.kind != ControlKind::textBox) continue;
    if (keyAscii == 8) {
      if (!c.text.empty()) c.text.pop_back();
    } else if (c.maxLength == 0 || static_cast<int>(c.text.size()) < c.maxLength) {
      c.text += static_cast<char32_t>(keyAscii);
    } else {
      continue;
    }
    change(control);
  }
}

void Form::userScroll(const std::string& control, int value) {
  Control& c = (*this)[control];
  if (!usable(c)) return;
  c.scrollValue = std::clamp(value, c.minimum, c.maximum);
  change(control);
}

void Form::userEnter() {
  if (has(focus_) && (*this)[focus_].kind == ControlKind::button && usable((*this)[focus_])) {
    userClick(focus_);
    return;
  }
  for (auto& c : controls_) {
    if (c->kind == ControlKind::button && c->isDefault && usable(*c)) {
      userClick(c->name);
      return;
    }
  }
  userKey(13, 0, 13);
}

bool Form::userEscape() {
  for (auto& c : controls_) {
    if (c->kind == ControlKind::button && c->isCancel && usable(*c)) {
      userClick(c->name);
      return true;
    }
  }
  return false;
}

void Form::userKeyDown(int keyCode, int shift, int keyAscii) {
  std::string target = focus_;
  bool onControl = !target.empty() && has(target);
  if (keyPreview) keyDown("", keyCode, shift);
  if (keyCode != 0 && onControl) keyDown(target, keyCode, shift);
  if (keyAscii == 0) return;
  if (keyPreview) keyPress("", keyAscii);
  if (keyAscii == 0 || !onControl) return;
  keyPress(target, keyAscii);
  Control& c = (*this)[target];
  if (keyAscii == 0 || c.kind != ControlKind::textBox || keyAscii == 13) return;
  if (keyAscii == 8) {
    if (c.text.empty()) return;
    c.text.pop_back();
  } else if (keyAscii >= 32 &&
             (c.maxLength == 0 || static_cast<int>(c.text.size()) < c.maxLength)) {
    c.text += static_cast<char32_t>(keyAscii);
  } else {
    return;
  }
  change(target);
}

void Form::userKeyUp(int keyCode, int shift) {
  std::string target = focus_;
  if (keyPreview) keyUp("", keyCode, shift);
  if (keyCode != 0 && !target.empty() && has(target)) keyUp(target, keyCode, shift);
}

void Form::userEditText(const std::string& control, const Text& text) {
  Control& c = (*this)[control];
  if (!usable(c) || c.text == text) return;
  c.text = c.maxLength > 0 ? text.substr(0, static_cast<std::size_t>(c.maxLength)) : text;
  change(control);
}

}  // namespace base
