// The page's side of base::Windows: every form a block of elements in the page, drawn by the
// page's script from the form's description; the player's clicks, keys and edits come back as
// events that this side hands to the form. A modal window waits for them in a loop of its own,
// which ASYNCIFY lets sleep on the browser's event loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/windows.h"
#include "web/form_description.h"

namespace web {

class WebWindows : public base::Windows {
 public:
  explicit WebWindows(std::string programDirectory);

  void showMain(base::Form& form) override;
  void runModal(base::Form& form) override;
  bool isActive(const base::Form& form) override;
  void present(base::Form& form) override;
  void pause(std::chrono::microseconds duration) override;
  void helpContents() override;
  void helpTopic(int topic) override;
  void helpQuit() override;
  void messageBox(const base::Text& title, const base::Text& text) override;
  bool anotherInstanceRunning(const std::string& saveFolder) override;
  std::string programDirectory() override;
  [[noreturn]] void endProgram() override;
  [[noreturn]] void fatal(const base::Text& message) override;
  [[noreturn]] void refuseToStart(const base::Text& message, const std::string& technical) override;

  // Runs a call of the game: an end or an error ends the game and tells the player.
  void entry(const std::function<void()>& call);
  // Hands the page's events to the top window until the game ends; returns the exit status.
  int run();
  bool ending() const { return ending_; }
  // The window on top, and which opening of a window it is (each opening gets the next number).
  base::Form* topForm() const { return shown_.empty() ? nullptr : shown_.back()->form; }
  long topOpening() const { return shown_.empty() ? 0 : shown_.back()->id; }
  // What the page's own controls beside the game's windows ask ("page", 0, then the request and
  // its fields), heard while the main window is the only one shown, as a call of the game.
  void onPageRequest(std::function<void(const std::vector<std::string>&)> handler) {
    pageRequest_ = std::move(handler);
  }

 private:
  struct Shown {
    base::Form* form;
    int id;
    LookTracker tracker;
    // When each running timer ticks next, by the page's clock in milliseconds.
    std::vector<std::pair<std::string, double>> dueAt;
  };

  Shown& open(base::Form& form, bool modal);
  void closeTop();
  void syncAll();
  // Both tell whether anything went to the page.
  bool sync(Shown& shown);
  bool sendPictures(Shown& shown);
  // Waits for one event or the next timer, and hands it over. False when nothing happened.
  void handleOneEvent();
  void runDueTimers();
  void dispatch(const std::string& event);
  void showFatal(const base::Text& forPlayer, const std::string& technical);
  void beginEnding(int status);

  std::string programDirectory_;
  std::vector<std::unique_ptr<Shown>> shown_;
  int nextId_ = 1;
  bool ending_ = false;
  int exitStatus_ = 0;
  std::function<void(const std::vector<std::string>&)> pageRequest_;
};

}  // namespace web
