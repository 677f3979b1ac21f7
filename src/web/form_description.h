// A form told to a page as JSON: the whole form when it opens, then only the controls whose look
// changed. Pixels travel apart from this, as the picture's changed rectangle.
#pragma once

#include <map>
#include <string>

#include "base/form.h"

namespace web {

std::string jsonText(const base::Text& text);
std::string lookJson(const base::ControlLook& look);
// The form's properties, focus and every control (name, kind and look).
std::string formJson(const base::Form& form);

// The keys each kind of control edits itself, by kind name: {"text":[8,...],"list":[...],...}. The
// page lets the browser have them (after the game has heard them) and holds back every other key.
std::string editingKeysJson();

// Remembers what the page shows of one form.
class LookTracker {
 public:
  explicit LookTracker(const base::Form& form);
  // The form's own properties and focus, and each control whose look is no longer what the page
  // shows, as {"form":{...},"controls":[...]}; empty when nothing changed.
  std::string changes(const base::Form& form);

 private:
  std::string formProperties_;
  std::map<std::string, base::ControlLook> shown_;
};

}  // namespace web
