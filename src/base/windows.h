// What the game asks of the platform: modal windows, the active window, showing a picture at
// once, pauses, help, message boxes and the end of the program.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

#include "base/form.h"
#include "base/text.h"

namespace base {

// Thrown by endProgram, fatal and refuseToStart: unwinds through the game's own frames to the
// platform, which closes every window. No handler runs after it.
class ProgramEnd : public std::exception {
 public:
  explicit ProgramEnd(int status) : status_(status) {}
  int status() const { return status_; }
  const char* what() const noexcept override { return "the program ends"; }

 private:
  int status_;
};

class Windows {
 public:
  virtual ~Windows() = default;

  // Shows the main window (not modal); its load handler has already run.
  virtual void showMain(Form& form) = 0;
  // Runs the form's load handler, shows it modally and returns when it has closed.
  virtual void runModal(Form& form) = 0;
  // Whether the form is the active window.
  virtual bool isActive(const Form& form) = 0;
  // Shows the form's pictures now, without handling other events.
  virtual void present(Form& form) = 0;
  // Waits without handling other events.
  virtual void pause(std::chrono::microseconds duration) = 0;

  virtual void helpContents() = 0;
  virtual void helpTopic(int topic) = 0;
  virtual void helpQuit() = 0;

  virtual void messageBox(const Text& title, const Text& text) = 0;
  // True when another copy of the program already uses the save folder. A copy told false keeps
  // the folder to itself for as long as it runs.
  virtual bool anotherInstanceRunning(const std::string& saveFolder) = 0;
  // The program's directory.
  virtual std::string programDirectory() = 0;

  // Ends the program: closes every window; no handler runs afterwards. All three throw ProgramEnd.
  [[noreturn]] virtual void endProgram() = 0;
  // Shows the message in a box titled with the program's name, then ends with status 1.
  [[noreturn]] virtual void fatal(const Text& message) = 0;
  // Tells the player in a box titled with the program's name why the game cannot start, then ends
  // with status 1. technical is the line for the terminal.
  [[noreturn]] virtual void refuseToStart(const Text& message, const std::string& technical) = 0;
};

}  // namespace base
