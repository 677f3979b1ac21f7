#include "web/web_windows.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "base/help_pages.h"
#include "base/key_delivery.h"
#include "base/player_error.h"
#include "web/form_description.h"

// The page's script (web/page.js) keeps Module.page; these are the calls into it.
EM_JS(void, pageShowForm, (int id, const char* json, int modal),
      { Module.page.showForm(id, JSON.parse(UTF8ToString(json)), modal != 0); });
EM_JS(void, pageUpdateForm, (int id, const char* json),
      { Module.page.updateForm(id, JSON.parse(UTF8ToString(json))); });
EM_JS(void, pageDrawPicture,
      (int id, const char* control, int width, int height, int x, int y, int w, int h,
       const unsigned char* rgba, const char* printed),
      {
        Module.page.drawPicture(id, UTF8ToString(control), width, height, x, y, w, h,
                                HEAPU8.subarray(rgba, rgba + w * h * 4),
                                JSON.parse(UTF8ToString(printed)));
      });
EM_JS(void, pageEditingKeys, (const char* json),
      { Module.page.editingKeys(JSON.parse(UTF8ToString(json))); });
EM_JS(void, pageCloseForm, (int id), { Module.page.closeForm(id); });
EM_JS(void, pageMoveFocus, (int id, int forward), { Module.page.moveFocus(id, forward != 0); });
EM_JS(void, pageHelp, (const char* page, const char* missing),
      { Module.page.help(UTF8ToString(page), UTF8ToString(missing)); });
EM_JS(void, pageHelpQuit, (), { Module.page.helpQuit(); });
EM_JS(void, pageEnd, (int status), { Module.page.end(status); });
EM_ASYNC_JS(void, pageMessageBox, (const char* title, const char* text),
            { await Module.page.messageBox(UTF8ToString(title), UTF8ToString(text)); });
EM_ASYNC_JS(int, pageLockSaves, (const char* name),
            { return (await Module.page.lockSaves(UTF8ToString(name))) ? 1 : 0; });
// The next event as tab-separated fields, or null when none came within timeoutMs. (The bodies are
// read as C++ tokens by the formatter and the preprocessor, which would split a triple equals.)
EM_ASYNC_JS(char*, pageNextEvent, (double timeoutMs), {
  const event = await Module.page.nextEvent(timeoutMs);
  return event == null ? 0 : allocateUTF8(event);
});
EM_JS(double, pageNow, (), { return Module.page.now(); });
// One turn of the browser's event loop through a message to itself, which no timer's clamp delays
// (a chain of timeouts of 0 waits 4 ms each once nested).
EM_ASYNC_JS(void, pageYield, (), {
  await new Promise(function(resolve) {
    const channel = new MessageChannel();
    channel.port1.onmessage = function() {
      resolve();
    };
    channel.port2.postMessage(0);
  });
});

namespace web {

namespace {

std::vector<std::string> fields(const std::string& event) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(event);
  while (std::getline(in, field, '\t')) out.push_back(field);
  return out;
}

int number(const std::vector<std::string>& f, std::size_t i) {
  return i < f.size() ? std::atoi(f[i].c_str()) : 0;
}

}  // namespace

WebWindows::WebWindows(std::string programDirectory)
    : programDirectory_(std::move(programDirectory)) {
  if (programDirectory_.empty() || programDirectory_.back() != '/') programDirectory_ += '/';
  pageEditingKeys(editingKeysJson().c_str());
}

void WebWindows::entry(const std::function<void()>& call) {
  if (ending_) return;
  const auto tell = [this](const base::Text& forPlayer, const std::string& technical) {
    showFatal(forPlayer, technical);
  };
  if (auto status = base::runGameCall(call, tell)) beginEnding(*status);
  if (!ending_) syncAll();
}

WebWindows::Shown& WebWindows::open(base::Form& form, bool modal) {
  auto shown = std::make_unique<Shown>(Shown{&form, nextId_++, LookTracker(form), {}});
  std::string json = formJson(form);
  pageShowForm(shown->id, json.c_str(), modal ? 1 : 0);
  shown_.push_back(std::move(shown));
  sendPictures(*shown_.back());
  return *shown_.back();
}

void WebWindows::closeTop() {
  pageCloseForm(shown_.back()->id);
  shown_.pop_back();
}

void WebWindows::showMain(base::Form& form) {
  form.markOpen();
  open(form, false);
}

void WebWindows::runModal(base::Form& form) {
  if (ending_) throw base::ProgramEnd(exitStatus_);
  form.markOpen();
  form.load();
  syncAll();
  if (form.isOpen()) {
    open(form, true);
    const std::size_t depth = shown_.size();
    while (!ending_ && form.isOpen()) handleOneEvent();
    while (shown_.size() >= depth) closeTop();
  }
  if (ending_) throw base::ProgramEnd(exitStatus_);
}

bool WebWindows::isActive(const base::Form& form) {
  return !shown_.empty() && shown_.back()->form == &form;
}

void WebWindows::present(base::Form& form) {
  bool changed = false;
  for (auto& shown : shown_) {
    if (shown->form == &form) changed = sync(*shown) || changed;
  }
  // The browser paints only between turns of its event loop; a frame with nothing new needs none.
  if (changed) pageYield();
}

void WebWindows::pause(std::chrono::microseconds duration) {
  syncAll();
  emscripten_sleep(static_cast<unsigned>(std::max<long long>(0, duration.count() / 1000)));
}

void WebWindows::helpContents() {
  helpTopic(0);
}

void WebWindows::helpTopic(int topic) {
  const std::string page = base::helpPageOf(topic);
  pageHelp(page.c_str(), base::helpMissingNotice(page).c_str());
}

void WebWindows::helpQuit() {
  pageHelpQuit();
}

void WebWindows::messageBox(const base::Text& title, const base::Text& text) {
  syncAll();
  pageMessageBox(base::toUtf8(title).c_str(), base::toUtf8(text).c_str());
}

bool WebWindows::anotherInstanceRunning(const std::string& saveFolder) {
  // The browser's lock of the origin stands in for the lock file, which a page cannot hold.
  return pageLockSaves(("mirukadora:" + saveFolder).c_str()) == 0;
}

std::string WebWindows::programDirectory() {
  return programDirectory_;
}

void WebWindows::endProgram() {
  throw base::ProgramEnd(0);
}

void WebWindows::fatal(const base::Text& message) {
  std::string technical = base::toUtf8(message);
  showFatal(base::brokenDataText(technical), technical);
  throw base::ProgramEnd(1);
}

void WebWindows::refuseToStart(const base::Text& message, const std::string& technical) {
  std::fprintf(stderr, "mirukadora: %s\n", technical.c_str());
  messageBox(U"ミルカドラ", message);
  throw base::ProgramEnd(1);
}

void WebWindows::showFatal(const base::Text& forPlayer, const std::string& technical) {
  std::fprintf(stderr, "mirukadora: %s\n", technical.c_str());
  messageBox(U"ミルカドラ", forPlayer);
}

void WebWindows::beginEnding(int status) {
  if (ending_) return;
  ending_ = true;
  exitStatus_ = status;
  pageHelpQuit();
}

void WebWindows::syncAll() {
  for (auto& shown : shown_) sync(*shown);
}

bool WebWindows::sync(Shown& shown) {
  std::string changes = shown.tracker.changes(*shown.form);
  if (!changes.empty()) pageUpdateForm(shown.id, changes.c_str());
  const bool drawn = sendPictures(shown);
  // The timers as the form has them now: a timer switched on starts a whole interval.
  auto& due = shown.dueAt;
  const double now = pageNow();
  for (const auto& c : shown.form->controls()) {
    if (c->kind != base::ControlKind::timer) continue;
    auto it =
        std::find_if(due.begin(), due.end(), [&](const auto& d) { return d.first == c->name; });
    const bool running = c->enabled && c->interval > 0;
    if (running && it == due.end()) due.emplace_back(c->name, now + c->interval);
    if (!running && it != due.end()) due.erase(it);
  }
  return drawn || !changes.empty();
}

bool WebWindows::sendPictures(Shown& shown) {
  bool sent = false;
  std::vector<unsigned char> rgba;
  for (auto& c : shown.form->controls()) {
    if (c->kind != base::ControlKind::pictureBox) continue;
    base::Picture& picture = c->picture;
    base::PixelRect area = picture.takeChanged();
    if (area.empty() || picture.width() == 0) continue;
    const auto& screen = picture.screen();
    rgba.resize(static_cast<std::size_t>(area.width) * area.height * 4);
    std::size_t k = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) {
        base::Rgb p = screen[static_cast<std::size_t>(y) * picture.width() + x];
        rgba[k++] = static_cast<unsigned char>(p >> 16);
        rgba[k++] = static_cast<unsigned char>(p >> 8);
        rgba[k++] = static_cast<unsigned char>(p);
        rgba[k++] = 255;
      }
    }
    std::string printed = "[";
    for (std::size_t i = 0; i < picture.printedLines().size(); ++i) {
      printed += (i ? "," : "") + jsonText(picture.printedLines()[i]);
    }
    printed += "]";
    pageDrawPicture(shown.id, c->name.c_str(), picture.width(), picture.height(), area.x, area.y,
                    area.width, area.height, rgba.data(), printed.c_str());
    sent = true;
  }
  return sent;
}

// Every open window's timers run, the ones below a modal window too, as they do on the desktop:
// the field's timer notes that the main window is covered and redraws the field once it is not.
void WebWindows::runDueTimers() {
  const double now = pageNow();
  for (auto& shown : shown_) {
    Shown& at = *shown;
    for (std::size_t i = 0; i < at.dueAt.size(); ++i) {
      if (at.dueAt[i].second > now) continue;
      std::string name = at.dueAt[i].first;
      const int interval = (*at.form)[name].interval;
      at.dueAt[i].second = now + std::max(1, interval);
      base::Form* form = at.form;
      entry([&] {
        if ((*form)[name].enabled) form->timer(name);
      });
      return;
    }
  }
}

void WebWindows::handleOneEvent() {
  double wait = 1000;
  const double now = pageNow();
  for (const auto& shown : shown_) {
    for (const auto& d : shown->dueAt) wait = std::min(wait, std::max(0.0, d.second - now));
  }
  char* event = pageNextEvent(wait);
  if (event == nullptr) {
    runDueTimers();
    return;
  }
  std::string text(event);
  std::free(event);
  dispatch(text);
}

void WebWindows::dispatch(const std::string& event) {
  const auto f = fields(event);
  if (f.size() < 2 || shown_.empty()) return;
  if (f[0] == "page") {
    if (shown_.size() == 1 && pageRequest_) entry([&] { pageRequest_(f); });
    return;
  }
  const int id = number(f, 1);
  Shown& top = *shown_.back();
  // Only the top window hears the player; a click on a window below waits.
  if (top.id != id) return;
  base::Form& form = *top.form;
  const std::string& kind = f[0];
  const std::string control = f.size() > 2 ? f[2] : std::string();
  if (!control.empty() && !form.has(control)) return;
  entry([&] {
    if (kind == "click") {
      form.userClick(control);
    } else if (kind == "pick") {
      form.userPickRow(control, number(f, 3));
    } else if (kind == "edit") {
      form.userEditText(control, base::fromUtf8(f.size() > 3 ? f[3] : std::string()));
    } else if (kind == "scroll") {
      form.userScroll(control, number(f, 3));
    } else if (kind == "focus") {
      form.noteFocus(control);
    } else if (kind == "close") {
      form.queryUnload(base::closeByUser);
    } else if (kind == "keydown" || kind == "keyup") {
      base::KeyStroke key{number(f, 3), number(f, 4), number(f, 5), number(f, 6) != 0,
                          number(f, 7)};
      if (kind == "keyup") {
        base::deliverKeyUp(form, key);
        return;
      }
      const base::AfterKey after = base::deliverKeyDown(form, control, key);
      if (after == base::AfterKey::focusForward || after == base::AfterKey::focusBackward) {
        pageMoveFocus(id, after == base::AfterKey::focusForward ? 1 : 0);
      } else if (after == base::AfterKey::controlEdits && key.keyAscii >= 32 &&
                 form[control].kind == base::ControlKind::textBox) {
        // The page held the character back until the game let it through; the box types it at
        // its cursor, over the characters selected (the page tells both, in characters).
        const base::Control& box = form[control];
        const std::size_t size = box.text.size();
        std::size_t from = size, to = size;
        if (f.size() > 9 && number(f, 8) >= 0) {
          from = std::min<std::size_t>(static_cast<std::size_t>(number(f, 8)), size);
          to = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0, number(f, 9))), from,
                                       size);
        }
        if (box.maxLength == 0 || static_cast<int>(size - (to - from)) < box.maxLength) {
          base::Text typed = box.text;
          typed.replace(from, to - from, 1, static_cast<char32_t>(key.keyAscii));
          form.userEditText(control, typed);
        }
      }
    }
  });
}

int WebWindows::run() {
  while (!ending_ && !shown_.empty()) handleOneEvent();
  pageEnd(exitStatus_);
  return exitStatus_;
}

}  // namespace web
