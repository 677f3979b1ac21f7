// The game in its real Qt windows, and a player at its keyboard: what the window tests share.
#pragma once

#include <QObject>
#include <QString>
#include <Qt>
#include <deque>
#include <functional>
#include <string>

#include "base/clock.h"
#include "shell/session.h"
#include "support/install.h"
#include "support/recording_mixer.h"
#include "ui/qt_windows.h"

class QWidget;

namespace testing_support {

// Runs a step from the event loop, once the windows are up, as a player would act.
void later(std::function<void()> step, int ms = 0);

using Steps = std::deque<std::function<void()>>;

// A player at the keyboard: one step after another from the event loop. Each step schedules the
// next before it runs, so a step that opens a modal window hands over to the next one inside it.
class Player {
 public:
  explicit Player(Steps steps);

 private:
  void next();
  Steps steps_;
  int waited_ = 0;
  QObject context_;  // a step still waiting when the test ends never runs
};

// The widget Qt gives the keys to now.
QWidget* keyTarget();
std::string focusName();
QWidget* modalWindow();

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(const QString& text);
// A key held down: the window system repeats it as pairs of repeated release and press.
void hold(int key, int repeats);
// A key still held down from the press before: the window system repeats it.
void repeatHeld(int key, int repeats);
// The close box or Alt+F4: the window system asks the window to close.
void closeFromFrame(QWidget* window);
// The window system gives the keys back to a window below once the dialog over it has closed;
// without a window manager the test does it.
void activate(QWidget* window);

// The whole game on a temporary copy of the shipped data, with the real windows and clock.
struct RealGame {
  RealGame();
  int run();
  // A control of the title screen, or of another open window.
  QWidget* widget(const std::string& control);
  QWidget* widget(base::Form& form, const std::string& control);
  // The form of the modal window on top, if any.
  base::Form* topForm();
  std::string top();
  // The steps that pick slot 1, type a name and begin the adventure from the keyboard;
  // atConfirmation runs while okw asks.
  Steps beginAdventure(std::function<void()> atConfirmation = nullptr);
  void end();

  TempInstall install;
  ui::QtWindows windows;
  base::SystemClock clock;
  base::SystemRandom random;
  RecordingMixer mixer;
  shell::Session game;
};

}  // namespace testing_support
