/*
 * Turns input bytes into player actions on forms. An action is first paid for from one budget,
 * then a byte picks its kind and further bytes its target. The form's handlers run inside that
 * action and may open another modal window, so runModal can nest, and modalStack_ tells which
 * window is on top. Running out of budget or of ways to close a window ends the game by throwing
 * ProgramEnd through all the nested calls.
 */
#include "support/monkey_windows.h"

#include <algorithm>
#include <array>

namespace fuzzing {

namespace {

using base::ControlKind;

bool usable(const base::Control& c) {
  return c.visible && c.enabled;
}

std::vector<base::Control*> usableOf(base::Form& form, std::initializer_list<ControlKind> kinds) {
  std::vector<base::Control*> out;
  for (auto& c : form.controls())
    if (usable(*c) && std::find(kinds.begin(), kinds.end(), c->kind) != kinds.end())
      out.push_back(c.get());
  return out;
}

// Keys a player presses: arrows, Enter, Escape, Space, Backspace, digits, letters, F1.
struct Key {
  int code;
  // 0 for keys that give no character, such as the arrows.
  int ascii;
};
constexpr std::array<Key, 14> keys = {{{37, 0},
                                       {38, 0},
                                       {39, 0},
                                       {40, 0},
                                       {13, 13},
                                       {27, 27},
                                       {32, 32},
                                       {8, 8},
                                       {'1', '1'},
                                       {'5', '5'},
                                       {'0', '0'},
                                       {'X', 'x'},
                                       {'K', 'k'},
                                       {112, 0}}};

// What a player types: the answer code's own characters, a quote, blanks and Japanese.
constexpr std::u32string_view typed = U"0123456789+-*/=()<>nmxyabkrsq^.,\" \r\bたろう〜−¥ｱ";

}  // namespace

void MonkeyWindows::spend() {
  // Counts down before testing, so a budget of 3000 lets 3000 actions through and the next one
  // throws.
  if (--actionsLeft < 0) endProgram();
}

// Two of the eight choices click, so clicks come up twice as often as any other action. A choice
// that finds no usable control does nothing, yet its action is spent.
void MonkeyWindows::act(base::Form& form, int choice) {
  switch (choice % 8) {
    case 0:
    case 1: {
      auto cs = usableOf(form, {ControlKind::button, ControlKind::label, ControlKind::optionButton,
                                ControlKind::pictureBox, ControlKind::textBox});
      if (!cs.empty()) form.userClick(cs[static_cast<std::size_t>(in_.pick(int(cs.size())))]->name);
      break;
    }
    case 2: {
      const Key& k = keys[static_cast<std::size_t>(in_.pick(int(keys.size())))];
      const int shift = in_.pick(8) == 0 ? 1 : 0;
      form.userKey(k.code, shift, k.ascii);
      break;
    }
    case 3: {
      auto cs = usableOf(form, {ControlKind::textBox, ControlKind::button});
      if (cs.empty()) break;
      auto* c = cs[static_cast<std::size_t>(in_.pick(int(cs.size())))];
      form.userType(c->name,
                    base::Text(1, typed[static_cast<std::size_t>(in_.pick(int(typed.size())))]));
      break;
    }
    case 4: {
      auto cs = usableOf(form, {ControlKind::listBox, ControlKind::hScrollBar});
      if (cs.empty()) break;
      auto* c = cs[static_cast<std::size_t>(in_.pick(int(cs.size())))];
      if (c->kind == ControlKind::listBox) {
        // Reaches one row past either end: with three rows the result runs from -1 to 3.
        form.userPickRow(c->name, in_.pick(int(c->items.size()) + 1) - (in_.pick(16) == 0));
      } else {
        // The lower bound of 1 keeps pick from dividing by zero when maximum is just below
        // minimum.
        form.userScroll(c->name, c->minimum + in_.pick(std::max(1, c->maximum - c->minimum + 1)));
      }
      break;
    }
    case 5:
      advance(100 * (1 + in_.pick(40)));
      break;
    case 6:
      form.userEnter();
      break;
    default:
      form.queryUnload(in_.pick(4) == 0 ? base::closeBySession : base::closeByUser);
      break;
  }
}

// Cycles through four ways by attempt. The button moves on once per cycle: attempts 2, 6 and 10
// click the first, second and third, and with three buttons attempt 14 is back at the first.
void MonkeyWindows::wayOut(base::Form& form, int attempt) {
  auto buttons = usableOf(form, {ControlKind::button});
  switch (attempt % 4) {
    case 0:
      form.userEnter();
      break;
    case 1:
      form.userKey(27, 0, 27);
      break;
    case 2:
      if (!buttons.empty())
        form.userClick(buttons[static_cast<std::size_t>(attempt / 4) % buttons.size()]->name);
      break;
    default:
      advance(1000);
      break;
  }
}

void MonkeyWindows::playMain() {
  while (main_ && !in_.empty()) playOnce(*main_);
}

void MonkeyWindows::playOnce(base::Form& form) {
  spend();
  act(form, in_.byte());
}

void MonkeyWindows::runModal(base::Form& form) {
  // After the end no window plays again, even if a caller caught the first ProgramEnd.
  if (ended_) throw base::ProgramEnd(status_);
  form.markOpen();
  form.load();
  modalStack_.push_back(&form);
  // Also runs when an action throws; otherwise the stack would keep pointing at a form whose
  // runModal has gone.
  struct Pop {
    std::vector<base::Form*>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{modalStack_};
  for (int attempt = 0; form.isOpen();) {
    spend();
    if (!in_.empty()) {
      act(form, in_.byte());
    } else if (attempt < 64) {
      wayOut(form, attempt++);
    } else {
      endProgram();
    }
  }
}

bool MonkeyWindows::isActive(const base::Form& form) {
  if (!modalStack_.empty()) return modalStack_.back() == &form;
  return main_ == &form;
}

void MonkeyWindows::endProgram() {
  ended_ = true;
  throw base::ProgramEnd(status_);
}

void MonkeyWindows::fatal(const base::Text&) {
  ended_ = true;
  status_ = 1;
  throw base::ProgramEnd(1);
}

void MonkeyWindows::refuseToStart(const base::Text&, const std::string&) {
  ended_ = true;
  status_ = 1;
  throw base::ProgramEnd(1);
}

// Jumps from one due timer to the next. With one timer of 1000 ms that has already run 400,
// advance(1500) steps 600, fires it, then steps the remaining 900.
void MonkeyWindows::advance(int milliseconds) {
  // Time passes for the window on top; once it has closed, its caller goes on instead.
  base::Form* top = modalStack_.empty() ? nullptr : modalStack_.back();
  for (int elapsed = 0; elapsed < milliseconds && (!top || top->isOpen());) {
    // Gathered anew for each step, since a tick may open or close windows.
    std::vector<base::Form*> forms;
    if (main_) forms.push_back(main_);
    for (auto* form : modalStack_)
      if (form->isOpen()) forms.push_back(form);
    int step = milliseconds - elapsed;
    for (auto* form : forms)
      for (auto& c : form->controls())
        if (c->kind == ControlKind::timer && c->enabled && c->interval > 0)
          step = std::min<int>(step, c->interval - static_cast<int>(c->timerElapsedMs));
    // A timer already at or past its interval would give a step of zero or less, and the loop
    // would not move on.
    step = std::max(step, 1);
    elapsed += step;
    for (auto* form : forms) {
      // A window closed by an earlier tick of this step has stopped its timers.
      if (form != main_ && !form->isOpen()) continue;
      for (auto& c : form->controls()) {
        if (c->kind != ControlKind::timer || !c->enabled || c->interval <= 0) continue;
        c->timerElapsedMs += step;
        if (c->timerElapsedMs >= c->interval) {
          // Reset before the handler runs: if it opens a modal window, time passing there would
          // otherwise find this timer still due and fire it again.
          c->timerElapsedMs = 0;
          form->timer(c->name);
        }
      }
    }
  }
}

}  // namespace fuzzing
