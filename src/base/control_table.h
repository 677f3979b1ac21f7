// Helpers to write a window's controls as a table: kind, name, caption, place and size in twips.
#pragma once

#include "base/form.h"

namespace base {

// Fields not set here keep Control's own defaults. Places and sizes are stored in twips as given;
// only the picture is measured in pixels.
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
  // A picture box gets a white picture of its own size at once; the other kinds keep the default
  // picture.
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

// Takes no caption, so an empty Text is passed on.
inline Control pictureBox(std::string name, int left, int top, int width, int height, Rgb back) {
  Control c =
      makeControl(ControlKind::pictureBox, std::move(name), Text(), left, top, width, height);
  c.backColor = back;
  c.ownBackColor = true;
  // Replaces the white picture that makeControl() made, so that the picture's fill agrees with
  // backColor.
  c.picture = Picture(width / twipsPerPixel, height / twipsPerPixel, back);
  return c;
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

// Bypasses makeControl() because a timer has no caption or place; those fields keep their
// defaults. It starts disabled, so whoever uses it must set enabled.
inline Control timerControl(std::string name, int intervalMs) {
  Control c;
  c.kind = ControlKind::timer;
  c.name = std::move(name);
  c.interval = intervalMs;
  c.enabled = false;
  c.visible = false;
  return c;
}

// A window's own properties as its layout gives them: caption, place and size in twips, colour,
// the close box and the title bar's buttons.
struct FormLook {
  Text caption;
  int left = 0, top = 0, width = 0, height = 0;
  Rgb backColor = 0xC0C0C0;
  bool controlBox = true;
  bool minButton = false;
  bool maxButton = false;
  bool keyPreview = false;
  bool growsToShowControls = true;
};

inline void setLook(Form& form, const FormLook& look) {
  form.caption = look.caption;
  form.left = look.left;
  form.top = look.top;
  form.width = look.width;
  form.height = look.height;
  form.backColor = look.backColor;
  form.controlBox = look.controlBox;
  form.minButton = look.minButton;
  form.maxButton = look.maxButton;
  form.keyPreview = look.keyPreview;
  form.growsToShowControls = look.growsToShowControls;
}

inline Control listBox(std::string name, int left, int top, int width, int height) {
  return makeControl(ControlKind::listBox, std::move(name), Text(), left, top, width, height);
}

inline Control textBox(std::string name, int left, int top, int width, int height, int maxLength) {
  Control c = makeControl(ControlKind::textBox, std::move(name), Text(), left, top, width, height);
  c.maxLength = maxLength;
  return c;
}

inline Control hScrollBar(std::string name, int left, int top, int width, int height, int minimum,
                          int maximum, int value) {
  Control c =
      makeControl(ControlKind::hScrollBar, std::move(name), Text(), left, top, width, height);
  c.minimum = minimum;
  c.maximum = maximum;
  c.scrollValue = value;
  return c;
}

inline Control chartBox(std::string name, Text title, int left, int top, int width, int height) {
  return makeControl(ControlKind::chart, std::move(name), std::move(title), left, top, width,
                     height);
}

// A filled shape with a border.
inline Control shape(std::string name, int left, int top, int width, int height, Rgb back,
                     Rgb border) {
  Control c = makeControl(ControlKind::shape, std::move(name), Text(), left, top, width, height);
  c.backColor = back;
  c.ownBackColor = true;
  c.border = true;
  c.borderColor = border;
  return c;
}

// A line from (left, top) to (x2, y2).
inline Control lineControl(std::string name, int left, int top, int x2, int y2, Rgb colour) {
  Control c = makeControl(ControlKind::line, std::move(name), Text(), left, top, 0, 0);
  c.x2 = x2;
  c.y2 = y2;
  c.borderColor = colour;
  return c;
}

// A picture box the window carries outside its visible area: a sheet the flow fills and draws
// from.
inline Control sheet(std::string name, int left) {
  Control c = makeControl(ControlKind::pictureBox, std::move(name), Text(), left, 0, 0, 0);
  c.visible = false;
  return c;
}

// The same control changed in one property, to be written in a table's row.
inline Control hidden(Control c) {
  c.visible = false;
  return c;
}

inline Control disabled(Control c) {
  c.enabled = false;
  return c;
}

inline Control withFont(Control c, Font font) {
  c.font = std::move(font);
  return c;
}

inline Control bold(Control c) {
  c.font.bold = true;
  return c;
}

inline Control withForeColor(Control c, Rgb colour) {
  c.foreColor = colour;
  return c;
}

inline Control withBackColor(Control c, Rgb colour) {
  c.backColor = colour;
  c.ownBackColor = true;
  return c;
}

// The button Escape presses.
inline Control cancelButton(Control c) {
  c.isCancel = true;
  return c;
}

inline Control selected(Control c) {
  c.value = true;
  return c;
}

}  // namespace base
