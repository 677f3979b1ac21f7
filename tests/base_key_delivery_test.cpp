// The one rule of what a key does to a window, which the desktop's and the page's binders follow.
#include <gtest/gtest.h>

#include <string>

#include "base/form.h"
#include "base/key_delivery.h"

namespace {

using base::AfterKey;
using base::ControlKind;

// A dialog with a control of each kind the keys treat apart; its handlers write what they heard.
// The name box refuses digits, as a handler that swallows a character does.
class KeyedForm : public base::Form {
 public:
  KeyedForm() : Form("keyed") {
    addControl("ok", ControlKind::button).isDefault = true;
    addControl("cancel", ControlKind::button).isCancel = true;
    addControl("choice", ControlKind::optionButton);
    base::Control& rows = addControl("rows", ControlKind::listBox);
    rows.items = {U"いち", U"に", U"さん"};
    addControl("name", ControlKind::textBox).text = U"ab";
    addControl("map", ControlKind::pictureBox);
    addControl("bar", ControlKind::hScrollBar);
    markOpen();
  }
  std::string heard;

  void click(const std::string& control) override { heard += "click " + control + ";"; }
  void keyDown(const std::string& control, int& keyCode, int) override {
    heard += "down " + (control.empty() ? std::string("form") : control) + " " +
             std::to_string(keyCode) + ";";
  }
  void keyUp(const std::string& control, int& keyCode, int) override {
    heard += "up " + (control.empty() ? std::string("form") : control) + " " +
             std::to_string(keyCode) + ";";
  }
  void keyPress(const std::string& control, int& keyAscii) override {
    heard += "press " + (control.empty() ? std::string("form") : control) + " " +
             std::to_string(keyAscii) + ";";
    if (control == "name" && keyAscii >= '0' && keyAscii <= '9') keyAscii = 0;
  }

 private:
  base::Control& addControl(const std::string& name, ControlKind kind) {
    base::Control c;
    c.name = name;
    c.kind = kind;
    return add(std::move(c));
  }
};

TEST(KeyDeliveryTest, EachKeyOnEachControlDoesWhatTheWindowsDo) {
  struct Case {
    const char* what;
    const char* control;  // "" is the window itself
    base::KeyStroke key;
    bool keyPreview;
    const char* heard;
    AfterKey after;
  };
  const Case cases[] = {
      {"Enter on a button presses it",
       "cancel",
       {13, 0, 13},
       false,
       "click cancel;",
       AfterKey::nothing},
      {"Enter elsewhere presses the default button",
       "map",
       {13, 0, 13},
       false,
       "click ok;",
       AfterKey::nothing},
      {"a held Enter presses nothing more", "ok", {13, 0, 13, true}, false, "", AfterKey::nothing},
      {"Enter on a list picks its current row",
       "rows",
       {13, 0, 13, false, 2},
       false,
       "click rows;",
       AfterKey::nothing},
      {"Enter on an option chooses it, then presses the default",
       "choice",
       {13, 0, 13},
       false,
       "click choice;click ok;",
       AfterKey::nothing},
      {"Escape presses the cancel button",
       "name",
       {27, 0, 27},
       false,
       "click cancel;",
       AfterKey::nothing},
      {"a held Escape presses nothing", "ok", {27, 0, 27, true}, false, "", AfterKey::nothing},
      {"Space presses a button", "ok", {32, 0, 32}, false, "click ok;", AfterKey::nothing},
      {"a held Space presses it once", "ok", {32, 0, 32, true}, false, "", AfterKey::nothing},
      {"Space chooses an option", "choice", {32, 0, 32}, false, "click choice;", AfterKey::nothing},
      {"Space on a list picks the row",
       "rows",
       {32, 0, 32, false, 0},
       false,
       "click rows;",
       AfterKey::nothing},
      {"Right goes to the next control of a dialog",
       "ok",
       {39},
       false,
       "down ok 39;",
       AfterKey::focusForward},
      {"Down goes forward from a picture",
       "map",
       {40},
       false,
       "down map 40;",
       AfterKey::focusForward},
      {"Left goes back from an option",
       "choice",
       {37},
       false,
       "down choice 37;",
       AfterKey::focusBackward},
      {"Up goes back from the window itself", "", {38}, false, "", AfterKey::focusBackward},
      {"a window that previews its keys keeps its arrows",
       "map",
       {39},
       true,
       "down form 39;down map 39;",
       AfterKey::nothing},
      {"a list moves its own row on an arrow",
       "rows",
       {40},
       false,
       "down rows 40;",
       AfterKey::controlEdits},
      {"a scroll bar moves itself on Page Down",
       "bar",
       {34},
       false,
       "down bar 34;",
       AfterKey::controlEdits},
      {"a letter on a list is the game's",
       "rows",
       {65, 0, 97},
       false,
       "down rows 65;press rows 97;",
       AfterKey::nothing},
      {"a text box types the character the game lets through",
       "name",
       {65, 0, 97},
       false,
       "down name 65;press name 97;",
       AfterKey::controlEdits},
      {"the window previewing hears the character first",
       "name",
       {65, 0, 97},
       true,
       "down form 65;down name 65;press form 97;press name 97;",
       AfterKey::controlEdits},
      {"a character the game refuses is not typed",
       "name",
       {49, 0, '1'},
       false,
       "down name 49;press name 49;",
       AfterKey::nothing},
      {"a text box deletes by itself on Backspace",
       "name",
       {8, 0, 8},
       false,
       "down name 8;",
       AfterKey::controlEdits},
      {"a text box moves its cursor itself",
       "name",
       {36},
       false,
       "down name 36;",
       AfterKey::controlEdits},
      {"a text box types a space",
       "name",
       {32, 0, 32},
       false,
       "down name 32;press name 32;",
       AfterKey::controlEdits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyedForm form;
    form.keyPreview = c.keyPreview;
    if (*c.control != '\0') form.setFocus(c.control);
    EXPECT_EQ(base::deliverKeyDown(form, c.control, c.key), c.after);
    EXPECT_EQ(form.heard, c.heard);
  }
}

TEST(KeyDeliveryTest, TheKeysChangeTheControlsAsTheWindowsDo) {
  KeyedForm form;
  form.setFocus("rows");
  base::deliverKeyDown(form, "rows", {13, 0, 13, false, 1});
  EXPECT_EQ(form["rows"].listIndex, 1);
  form.setFocus("choice");
  base::deliverKeyDown(form, "choice", {32, 0, 32});
  EXPECT_TRUE(form["choice"].value);
  // The box itself types what the game lets through: the form's text is left to it.
  form.setFocus("name");
  base::deliverKeyDown(form, "name", {65, 0, 97});
  base::deliverKeyDown(form, "name", {8, 0, 8});
  EXPECT_EQ(form["name"].text, U"ab");
}

}  // namespace
