/*
 * Stands in for the player, the clock and the dice. Tests queue steps first; runModal then takes
 * them from one shared queue, so nested windows consume it in the order they open. The ending
 * calls set ended and throw ProgramEnd, which unwinds the open windows. Advancing time drives form
 * timers only and leaves FakeClock as it is.
 */
#include "support/scripted_windows.h"

#include <algorithm>
#include <stdexcept>

namespace testing_support {

double FakeClock::secondsSinceMidnight() {
  double reading = now;
  now += stepPerReading;
  // The caller gets the time before the step, and midnight wraps: 86399.9995 is returned, then now
  // becomes 0.0005.
  if (now >= 86400.0) now -= 86400.0;
  return reading;
}

base::LocalTime FakeClock::localTime() {
  const int s = static_cast<int>(now);
  return {year, month, day, s / 3600, s / 60 % 60, s % 60};
}

double FakeRandom::next() {
  if (values.empty()) return 0.0;
  double v = values.front();
  values.pop_front();
  return v;
}

void ScriptedWindows::then(std::string formName, Action action) {
  script_.push_back({std::move(formName), std::move(action)});
}

void ScriptedWindows::thenClick(std::string formName, std::string control) {
  then(std::move(formName), [control](base::Form& form) { form.userClick(control); });
}

void ScriptedWindows::runModal(base::Form& form) {
  if (ended) throw base::ProgramEnd(exitStatus);
  opened.push_back(form.name());
  form.markOpen();
  form.load();
  modalStack.push_back(&form);
  // Pops the form on exceptions too, so the stack stays right when ProgramEnd or a script error
  // passes through.
  struct Pop {
    std::vector<base::Form*>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{modalStack};
  while (form.isOpen()) {
    if (script_.empty()) {
      throw std::logic_error("the script ran out while " + form.name() + " was open");
    }
    // The step leaves the queue before it runs, because its action may open another window whose
    // runModal reads the next step.
    Step step = std::move(script_.front());
    script_.pop_front();
    if (step.form != form.name()) {
      throw std::logic_error("the script expected " + step.form + " but " + form.name() +
                             " is open");
    }
    step.action(form);
  }
}

bool ScriptedWindows::isActive(const base::Form& form) {
  if (!modalStack.empty()) return modalStack.back() == &form;
  return main == &form;
}

void ScriptedWindows::present(base::Form& form) {
  ++presents;
  log.push_back("present " + form.name());
  if (onPresent) onPresent(form);
}

void ScriptedWindows::messageBox(const base::Text& title, const base::Text& text) {
  log.push_back("message box " + base::toUtf8(title) + ": " + base::toUtf8(text));
}

void ScriptedWindows::endProgram() {
  ended = true;
  // Turns the initial -1 into success but keeps a status set earlier.
  if (exitStatus < 0) exitStatus = 0;
  log.push_back("end");
  throw base::ProgramEnd(exitStatus);
}

void ScriptedWindows::fatal(const base::Text& message) {
  fatalMessage = message;
  messageBox(U"ミルカドラ", message);
  exitStatus = 1;
  ended = true;
  log.push_back("end");
  throw base::ProgramEnd(1);
}

void ScriptedWindows::refuseToStart(const base::Text& message, const std::string&) {
  messageBox(U"ミルカドラ", message);
  exitStatus = 1;
  ended = true;
  log.push_back("end");
  throw base::ProgramEnd(1);
}

void ScriptedWindows::advance(int milliseconds) {
  // One millisecond at a time would be slow; timers tick in steps of their own interval.
  for (int elapsed = 0; elapsed < milliseconds;) {
    int step = milliseconds - elapsed;
    // Collected afresh each round, since a tick may open or close a window.
    std::vector<base::Form*> forms;
    if (main) forms.push_back(main);
    forms.insert(forms.end(), modalStack.begin(), modalStack.end());
    for (auto* form : forms)
      for (auto& c : form->controls())
        if (c->kind == base::ControlKind::timer && c->enabled && c->interval > 0)
          step = std::min<int>(step, c->interval - static_cast<int>(c->timerElapsedMs));
    // A timer already past its interval would give zero or less, and the loop would not move on.
    step = std::max(step, 1);
    elapsed += step;
    for (auto* form : forms) {
      for (auto& c : form->controls()) {
        // Checked again here because an earlier tick of this round may have switched the timer
        // off.
        if (c->kind != base::ControlKind::timer || !c->enabled || c->interval <= 0) continue;
        c->timerElapsedMs += step;
        if (c->timerElapsedMs >= c->interval) {
          c->timerElapsedMs = 0;
          form->timer(c->name);
        }
      }
    }
  }
}

}  // namespace testing_support
