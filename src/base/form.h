// The window model: a form of named controls with their places in twips, captions and contents,
// and event handlers written as member functions. The Qt binder shows a form; tests drive it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/picture.h"
#include "base/text.h"

namespace base {

constexpr int twipsPerPixel = 15;

enum class ControlKind {
  button,
  label,
  optionButton,
  listBox,
  textBox,
  hScrollBar,
  pictureBox,
  shape,
  line,
  timer,
  chart,
};

// What a chart control shows: one bar, or one point of a line, for each label.
struct Chart {
  bool bars = true;
  std::vector<Text> labels;
  std::vector<double> values;
  Text valueTitle;  // what the values count, along the value axis

  friend bool operator==(const Chart&, const Chart&) = default;
};

enum class Alignment { left, right, centre };

struct Font {
  Text family = U"ＭＳ Ｐゴシック";
  double points = 9;
  bool bold = false;

  friend bool operator==(const Font&, const Font&) = default;
};

// What a window shows of a control, but for a picture box's pixels (the picture tells itself where
// it changed). A window keeps the look it showed last and updates only the controls whose look is
// no longer the same.
struct ControlLook {
  // Place and size in twips. For a line: the start (left, top) and the end (x2, y2).
  int left = 0, top = 0, width = 0, height = 0;
  int x2 = 0, y2 = 0;
  Text caption;
  bool visible = true;
  bool enabled = true;
  Font font;
  Rgb foreColor = 0x000000;
  Rgb backColor = 0xFFFFFF;
  bool ownBackColor = false;  // false: the form's back colour shows through
  Alignment alignment = Alignment::left;
  bool border = false;  // picture boxes and shapes
  Rgb borderColor = 0x000000;
  bool isDefault = false;  // the button Enter presses
  bool isCancel = false;   // the button Escape presses: no, cancel, close
  // Option button: selected or not.
  bool value = false;
  // List box rows and the row picked (-1 none).
  std::vector<Text> items;
  int listIndex = -1;
  // Text box.
  Text text;
  int maxLength = 0;  // 0: no limit
  // Scroll bar.
  int minimum = 0, maximum = 0, scrollValue = 0;
  // Timer: enabled means running; interval in milliseconds.
  int interval = 0;
  // Chart: the figures; the caption is its title.
  Chart chart;

  friend bool operator==(const ControlLook&, const ControlLook&) = default;
};

struct Control : ControlLook {
  std::string name;
  ControlKind kind = ControlKind::label;
  // Picture box pixels (also the sheets a window carries outside its visible area).
  Picture picture;
  std::int64_t timerElapsedMs = 0;  // time since the last tick, kept by the driver
};

// Close request reasons, as the toolkit passes them.
enum CloseReason { closeByUser = 0, closeByCode = 1, closeBySession = 2, closeByTaskManager = 3 };

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // Window properties. Places in twips.
  Text caption;
  int left = 0, top = 0, width = 0, height = 0;
  Rgb backColor = 0xC0C0C0;
  bool controlBox = true;  // the close box; dialogs have none
  bool maxButton = false;
  bool minButton = false;
  bool keyPreview = false;  // the form sees keys before its controls
  bool minimised = false;
  // A dialog grows to show whole the controls that reach past its size; a window whose size is
  // part of its look (the main window) keeps it.
  bool growsToShowControls = true;

  Control& add(Control control);
  Control& operator[](const std::string& name);
  const Control& operator[](const std::string& name) const;
  bool has(const std::string& name) const;
  std::vector<std::unique_ptr<Control>>& controls() { return controls_; }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // Focus: the control that gets the keys.
  const std::string& focus() const { return focus_; }
  void setFocus(const std::string& control);

  // Opened and closed by the windows service; close() asks the modal run to end.
  bool isOpen() const { return open_; }
  void markOpen() { open_ = true; }
  void close() { open_ = false; }

  // Event handlers, overridden by each window.
  virtual void load() {}
  virtual void resize() {}
  virtual void click(const std::string& /*control*/) {}
  virtual void keyDown(const std::string& /*control*/, int& /*keyCode*/, int /*shift*/) {}
  virtual void keyUp(const std::string& /*control*/, int& /*keyCode*/, int /*shift*/) {}
  // keyAscii may be set to 0 to swallow the character.
  virtual void keyPress(const std::string& /*control*/, int& /*keyAscii*/) {}
  virtual void change(const std::string& /*control*/) {}
  virtual void timer(const std::string& /*control*/) {}
  virtual void queryUnload(int /*reason*/) {}

  // What a player does, as the toolkit reports it. Each runs the handlers in the toolkit's order
  // and ignores controls that are hidden or disabled.
  void userClick(const std::string& control);
  void userPickRow(const std::string& control, int row);
  void userType(const std::string& control, const Text& text);  // one character at a time
  void userScroll(const std::string& control, int value);
  // A key pressed on the focused control (key preview first): key-down, then the character it
  // types, if any. Holding a key repeats this without a key-up.
  void userKeyDown(int keyCode, int shift = 0, int keyAscii = 0);
  void userKeyUp(int keyCode, int shift = 0);
  // A key pressed and let go.
  void userKey(int keyCode, int shift = 0, int keyAscii = 0) {
    userKeyDown(keyCode, shift, keyAscii);
    userKeyUp(keyCode, shift);
  }
  // The toolkit moved the focus (a click or the Tab key); no handler runs.
  void noteFocus(const std::string& control) { focus_ = control; }
  // The toolkit edited a text box (an input method, pasting): the change handler runs.
  void userEditText(const std::string& control, const Text& text);
  // Enter on a control that is not a button presses the default button.
  void userEnter();
  // Escape presses the first cancel button that can be pressed now; false when there is none.
  bool userEscape();

 protected:
  // Selects one option button and clears the others of the same container (the whole form).
  void selectOption(const std::string& control);

 private:
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::string focus_;
  bool open_ = false;
};

}  // namespace base
