#include "web/form_description.h"

#include <cstdio>

#include "base/key_delivery.h"

namespace web {

namespace {

const char* kindName(base::ControlKind kind) {
  switch (kind) {
    case base::ControlKind::button:
      return "button";
    case base::ControlKind::label:
      return "label";
    case base::ControlKind::optionButton:
      return "option";
    case base::ControlKind::listBox:
      return "list";
    case base::ControlKind::textBox:
      return "text";
    case base::ControlKind::hScrollBar:
      return "scroll";
    case base::ControlKind::pictureBox:
      return "picture";
    case base::ControlKind::shape:
      return "shape";
    case base::ControlKind::line:
      return "line";
    case base::ControlKind::timer:
      return "timer";
    case base::ControlKind::chart:
      return "chart";
  }
  return "label";
}

const char* alignmentName(base::Alignment a) {
  switch (a) {
    case base::Alignment::left:
      return "left";
    case base::Alignment::right:
      return "right";
    case base::Alignment::centre:
      return "centre";
  }
  return "left";
}

std::string colour(base::Rgb rgb) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "\"#%06X\"", static_cast<unsigned>(rgb & 0xFFFFFF));
  return buffer;
}

std::string boolean(bool b) {
  return b ? "true" : "false";
}

std::string number(double d) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", d);
  return buffer;
}

std::string texts(const std::vector<base::Text>& list) {
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + jsonText(list[i]);
  return out + "]";
}

std::string formProperties(const base::Form& form) {
  return "{\"name\":" + jsonText(base::fromUtf8(form.name())) +
         ",\"caption\":" + jsonText(form.caption) + ",\"left\":" + std::to_string(form.left) +
         ",\"top\":" + std::to_string(form.top) + ",\"width\":" + std::to_string(form.width) +
         ",\"height\":" + std::to_string(form.height) + ",\"backColor\":" + colour(form.backColor) +
         ",\"controlBox\":" + boolean(form.controlBox) +
         ",\"keyPreview\":" + boolean(form.keyPreview) +
         ",\"growsToShowControls\":" + boolean(form.growsToShowControls) +
         ",\"focus\":" + jsonText(base::fromUtf8(form.focus())) + "}";
}

std::string controlJson(const base::Control& c) {
  return "{\"name\":" + jsonText(base::fromUtf8(c.name)) + ",\"kind\":\"" + kindName(c.kind) +
         "\",\"look\":" + lookJson(c) + "}";
}

}  // namespace

std::string jsonText(const base::Text& text) {
  std::string out = "\"";
  for (char32_t c : text) {
    if (c == U'"' || c == U'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x2028 || c == 0x2029) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
      out += buffer;
    } else {
      out += base::toUtf8(std::u32string_view(&c, 1));
    }
  }
  return out + "\"";
}

std::string lookJson(const base::ControlLook& l) {
  std::string out = "{\"left\":" + std::to_string(l.left) + ",\"top\":" + std::to_string(l.top) +
                    ",\"width\":" + std::to_string(l.width) +
                    ",\"height\":" + std::to_string(l.height) + ",\"x2\":" + std::to_string(l.x2) +
                    ",\"y2\":" + std::to_string(l.y2) + ",\"caption\":" + jsonText(l.caption) +
                    ",\"visible\":" + boolean(l.visible) + ",\"enabled\":" + boolean(l.enabled);
  out += ",\"font\":{\"family\":" + jsonText(l.font.family) +
         ",\"points\":" + number(l.font.points) + ",\"bold\":" + boolean(l.font.bold) + "}";
  out += ",\"foreColor\":" + colour(l.foreColor) + ",\"backColor\":" + colour(l.backColor) +
         ",\"ownBackColor\":" + boolean(l.ownBackColor) + ",\"alignment\":\"" +
         alignmentName(l.alignment) + "\",\"border\":" + boolean(l.border) +
         ",\"borderColor\":" + colour(l.borderColor) + ",\"isDefault\":" + boolean(l.isDefault) +
         ",\"isCancel\":" + boolean(l.isCancel) + ",\"value\":" + boolean(l.value);
  out += ",\"items\":" + texts(l.items) + ",\"listIndex\":" + std::to_string(l.listIndex) +
         ",\"text\":" + jsonText(l.text) + ",\"maxLength\":" + std::to_string(l.maxLength) +
         ",\"minimum\":" + std::to_string(l.minimum) + ",\"maximum\":" + std::to_string(l.maximum) +
         ",\"scrollValue\":" + std::to_string(l.scrollValue) +
         ",\"interval\":" + std::to_string(l.interval);
  out += ",\"chart\":{\"bars\":" + boolean(l.chart.bars) + ",\"labels\":" + texts(l.chart.labels) +
         ",\"values\":[";
  for (std::size_t i = 0; i < l.chart.values.size(); ++i) {
    out += (i ? "," : "") + number(l.chart.values[i]);
  }
  out += "],\"valueTitle\":" + jsonText(l.chart.valueTitle) + "}}";
  return out;
}

std::string formJson(const base::Form& form) {
  std::string out = "{\"form\":" + formProperties(form) + ",\"controls\":[";
  bool first = true;
  for (const auto& c : form.controls()) {
    out += (first ? "" : ",") + controlJson(*c);
    first = false;
  }
  return out + "]}";
}

LookTracker::LookTracker(const base::Form& form) : formProperties_(formProperties(form)) {
  for (const auto& c : form.controls()) shown_[c->name] = *c;
}

std::string LookTracker::changes(const base::Form& form) {
  std::string properties = formProperties(form);
  std::string controls;
  for (const auto& c : form.controls()) {
    auto it = shown_.find(c->name);
    const base::ControlLook& look = *c;
    if (it != shown_.end() && it->second == look) continue;
    controls += (controls.empty() ? "" : ",") + controlJson(*c);
    shown_[c->name] = look;
  }
  if (controls.empty() && properties == formProperties_) return {};
  formProperties_ = properties;
  return "{\"form\":" + properties + ",\"controls\":[" + controls + "]}";
}

std::string editingKeysJson() {
  std::string out = "{";
  for (base::ControlKind kind :
       {base::ControlKind::textBox, base::ControlKind::listBox, base::ControlKind::hScrollBar}) {
    if (out.size() > 1) out += ',';
    out += std::string("\"") + kindName(kind) + "\":[";
    bool first = true;
    for (int keyCode = 1; keyCode < 256; ++keyCode) {
      if (!base::controlEditsKey(kind, keyCode)) continue;
      if (!first) out += ',';
      out += std::to_string(keyCode);
      first = false;
    }
    out += ']';
  }
  return out + "}";
}

}  // namespace web
