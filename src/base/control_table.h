// Helpers to write a window's controls as a table: kind, name, caption, place and size in twips.
#pragma once

#include "base/form.h"

namespace base {

inline Control makeControl(ControlKind kind, std::string name, Text caption, int left, int top,
                           int width, int height) {
  Control c;
  c.kind = kind;
  c.name = std::move(name);
  c.caption = std::move(caption);
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
  if (kind == ControlKind::pictureBox) {
    c.picture = Picture(width / twipsPerPixel, height / twipsPerPixel, 0xFFFFFF);
  }
  return c;
}

inline Control button(std::string name, Text caption, int left, int top, int width, int height) {
  return makeControl(ControlKind::button, std::move(name), std::move(caption), left, top, width,
                     height);
}

inline Control label(std::string name, Text caption, int left, int top, int width, int height) {
  return makeControl(ControlKind::label, std::move(name), std::move(caption), left, top, width,
                     height);
}

inline Control optionButton(std::string name, Text caption, int left, int top, int width,
                            int height) {
  return makeControl(ControlKind::optionButton, std::move(name), std::move(caption), left, top,
                     width, height);
}

inline Control pictureBox(std::string name, int left, int top, int width, int height, Rgb back) {
  Control c =
      makeControl(ControlKind::pictureBox, std::move(name), Text(), left, top, width, height);
  c.backColor = back;
  c.ownBackColor = true;
  c.picture = Picture(width / twipsPerPixel, height / twipsPerPixel, back);
  return c;
}

// The form's own properties, written as the first row of its table.
struct FormProperties {
  Text caption;
  int width = 0, height = 0;
  Rgb backColor = 0xC0C0C0;
  bool controlBox = true;
  bool minButton = false, maxButton = false;
};

inline void setFormProperties(Form& form, const FormProperties& properties) {
  form.caption = properties.caption;
  form.width = properties.width;
  form.height = properties.height;
  form.backColor = properties.backColor;
  form.controlBox = properties.controlBox;
  form.minButton = properties.minButton;
  form.maxButton = properties.maxButton;
}

// Adds a table's controls in its order, the order of the keys' Tab and of the controls' layers.
inline void addControls(Form& form, std::initializer_list<Control> table) {
  for (const Control& c : table) form.add(c);
}

// A place in twips the flow moves a window or a control to.
struct Place {
  int left = 0, top = 0;
};

inline void moveTo(Form& form, const Place& place) {
  form.left = place.left;
  form.top = place.top;
}

// The helpers below change one property of a table's row.
inline Control withFont(Control c, double points, bool bold = false) {
  c.font.points = points;
  c.font.bold = bold;
  return c;
}

inline Control withColours(Control c, Rgb fore) {
  c.foreColor = fore;
  return c;
}

inline Control withColours(Control c, Rgb fore, Rgb back) {
  c.foreColor = fore;
  c.backColor = back;
  c.ownBackColor = true;
  return c;
}

inline Control aligned(Control c, Alignment alignment) {
  c.alignment = alignment;
  return c;
}

inline Control defaultButton(Control c) {
  c.isDefault = true;
  return c;
}

// A picture box that keeps what is drawn in it while it is covered.
inline Control keeping(Control c) {
  c.picture.setKeep(true);
  return c;
}

// A frame: a shape with a border of one colour.
inline Control frame(std::string name, int left, int top, int width, int height, Rgb border) {
  Control c = makeControl(ControlKind::shape, std::move(name), Text(), left, top, width, height);
  c.border = true;
  c.borderColor = border;
  return c;
}

// A picture box that carries a sheet the window draws from and never shows, as large as the sheet.
inline Control sheetBox(std::string name, int left, int top, const Picture& sheet, Rgb back) {
  Control c = pictureBox(std::move(name), left, top, sheet.width() * twipsPerPixel,
                         sheet.height() * twipsPerPixel, back);
  c.picture = sheet;
  c.visible = false;
  return c;
}

inline Control timerControl(std::string name, int intervalMs) {
  Control c;
  c.kind = ControlKind::timer;
  c.name = std::move(name);
  c.interval = intervalMs;
  c.enabled = false;
  c.visible = false;
  return c;
}

}  // namespace base
