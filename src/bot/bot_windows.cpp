#include "bot/bot_windows.h"

namespace bot {

double BotClock::secondsSinceMidnight() {
  double reading = now_;
  now_ += 0.01;
  if (now_ >= 86400.0) now_ -= 86400.0;
  return reading;
}

double BotRandom::next() {
  // A 64-bit linear congruential generator; the top 53 bits make the fraction.
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(state_ >> 11) / 9007199254740992.0;
}

void BotWindows::runModal(base::Form& form) {
  form.markOpen();
  form.load();
  stack_.push_back(&form);
  openings_.push_back(++opened_);
  struct Pop {
    BotWindows& w;
    ~Pop() {
      w.stack_.pop_back();
      w.openings_.pop_back();
    }
  } pop{*this};
  // No window of the game needs this many clicks; a bot that keeps clicking is lost in it.
  for (int clicks = 0; form.isOpen(); ++clicks) {
    if (clicks > 500) throw WindowStuck("the window " + form.name() + " does not close");
    hand_(form);
  }
}

bool BotWindows::isActive(const base::Form& form) {
  if (!stack_.empty()) return stack_.back() == &form;
  return main_ == &form;
}

void BotWindows::messageBox(const base::Text& title, const base::Text& text) {
  notes.push_back(base::toUtf8(title) + ": " + base::toUtf8(text));
}

void BotWindows::endProgram() {
  throw base::ProgramEnd(0);
}

void BotWindows::fatal(const base::Text& message) {
  notes.push_back(base::toUtf8(message));
  throw base::ProgramEnd(1);
}

void BotWindows::refuseToStart(const base::Text& message, const std::string& technical) {
  notes.push_back(base::toUtf8(message) + " (" + technical + ")");
  throw base::ProgramEnd(1);
}

}  // namespace bot
