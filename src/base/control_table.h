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

}  // namespace base
