// The platform of the game on Qt: real windows, nested modal loops, help, message boxes.
#pragma once

#include <QEventLoop>
#include <QFont>
#include <functional>
#include <memory>
#include <vector>

#include "base/files.h"
#include "base/windows.h"
#include "ui/form_window.h"
#include "ui/help_viewer.h"

namespace ui {

class QtWindows : public base::Windows {
 public:
  struct Options {
    std::string programDirectory;    // empty: the executable's folder
    bool singleInstance = true;      // false in tests, which run side by side
    bool quietMessageBoxes = false;  // tests and scripts: message boxes are recorded, not shown
  };
  explicit QtWindows(Options options);
  ~QtWindows() override;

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

  // Every call from Qt into the game goes through here: it stops the game's errors and its end
  // at the border to Qt, then shows the state of every window.
  void entry(const std::function<void()>& call);

  bool ending() const { return ending_; }
  int exitStatus() const { return exitStatus_; }
  FormWindow* windowOf(const base::Form& form) const;
  HelpViewer& help() { return *help_; }
  const std::vector<std::string>& messages() const { return messages_; }
  int modalDepth() const { return static_cast<int>(modal_.size()); }
  // The desktop session ends: the program ends at once, without saving.
  void sessionEnds();
  // Shows every window at another factor of the screen scale, at once.
  void changeScale(int factor);
  // The main window on the whole screen at the largest factor that fits it, or back in its
  // window at the factor it had.
  void toggleWholeScreen();
  // Told the factor the player chose from a key or the menu, to be remembered.
  void onScaleChosen(std::function<void(int)> chosen) { scaleChosen_ = std::move(chosen); }

 private:
  void syncAll();
  void hearScale(FormWindow& window);
  void beginEnding(int status);
  void showFatal(const base::Text& forPlayer, const std::string& technical);

  Options options_;
  std::vector<std::unique_ptr<FormWindow>> windows_;
  struct ModalRun {
    base::Form* form;
    QEventLoop* loop;
  };
  std::vector<ModalRun> modal_;
  std::unique_ptr<base::FileLock> saveFolderLock_;
  std::unique_ptr<HelpViewer> help_;
  std::vector<std::string> messages_;
  bool ending_ = false;
  int exitStatus_ = 0;
  QMetaObject::Connection sessionEnd_;
  std::function<void(int)> scaleChosen_;
  int windowScale_ = 0;  // the factor of the window while the whole screen is shown, 0 if not
};

// The face of a message box the game shows outside its own windows (a second copy, a broken data
// file): the message window's, at the game's size.
QFont messageBoxFont();

// Starts the game: the main window's start-up, then the event loop. Returns the exit status.
// exitAtTitle: end with status 0 as soon as the event loop waits with the title screen painted.
int runGame(base::Form& mainWindow, QtWindows& windows, bool exitAtTitle = false);

}  // namespace ui
