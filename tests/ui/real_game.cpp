#include "ui/real_game.h"

#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "world/rpgw.h"

namespace testing_support {

void later(std::function<void()> step, int ms) {
  QTimer::singleShot(ms, step);
}

Player::Player(Steps steps) : steps_(std::move(steps)) {
  QTimer::singleShot(0, &context_, [this] { next(); });
}

void Player::next() {
  if (steps_.empty()) return;
  // A player waits until a window that has just opened is in front and takes the keys; on a slow
  // machine (a sanitizer build, say) the window system takes longer to get there.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && QApplication::activeWindow() != modal && waited_ < 300) {
    ++waited_;
    QTimer::singleShot(10, &context_, [this] { next(); });
    return;
  }
  waited_ = 0;
  auto step = std::move(steps_.front());
  steps_.pop_front();
  QTimer::singleShot(30, &context_, [this] { next(); });
  step();
}

QWidget* keyTarget() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  // Without a window manager the main window may stay inactive after a dialog closed; the keys
  // then go where its own focus is, as they would once the window system reactivates it.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && qobject_cast<ui::FormWindow*>(window))
      return window->focusWidget() ? window->focusWidget() : window;
  }
  return nullptr;
}

std::string focusName() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName().toStdString() : "none";
}

QWidget* modalWindow() {
  return QApplication::activeModalWidget();
}

void press(int key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = keyTarget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void type(const QString& text) {
  QWidget* target = keyTarget();
  ASSERT_NE(target, nullptr);
  QTest::keyClicks(target, text);
}

namespace {

void repeatOnce(QWidget* target, int key) {
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
  QKeyEvent again(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(target, &up);
  QApplication::sendEvent(target, &again);
}

}  // namespace

void hold(int key, int repeats) {
  QWidget* target = keyTarget();
  ASSERT_NE(target, nullptr);
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
  for (int i = 0; i < repeats; ++i) repeatOnce(target, key);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &up);
}

void repeatHeld(int key, int repeats) {
  // Each repeat goes where the keys are then: a repeat may close the window it went to.
  for (int i = 0; i < repeats; ++i) {
    QWidget* target = keyTarget();
    ASSERT_NE(target, nullptr);
    repeatOnce(target, key);
  }
}

void closeFromFrame(QWidget* window) {
  QCloseEvent event;
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(window, &event);  // sendEvent would make it the program's own
}

void activate(QWidget* window) {
  QApplication::setActiveWindow(window);
}

RealGame::RealGame()
    : windows({install.appDir(), false, true}), game(windows, clock, random, mixer) {}

int RealGame::run() {
  return ui::runGame(*game.rpgw, windows);
}

QWidget* RealGame::widget(const std::string& control) {
  return widget(*game.rpgw, control);
}

QWidget* RealGame::widget(base::Form& form, const std::string& control) {
  return windows.windowOf(form)->widgetOf(control);
}

base::Form* RealGame::topForm() {
  auto* window = dynamic_cast<ui::FormWindow*>(modalWindow());
  return window ? &window->form() : nullptr;
}

std::string RealGame::top() {
  return topForm() ? topForm()->name() : "none";
}

Steps RealGame::beginAdventure(std::function<void()> atConfirmation) {
  Steps steps{[this] { widget("List1")->setFocus(); }, [] { press(Qt::Key_Down); },
              [] { press(Qt::Key_Space); }, [] { type("abcd"); },
              [] { press(Qt::Key_Return); }};  // opens okw; its ＯＫ is the default button
  if (atConfirmation) steps.push_back(std::move(atConfirmation));
  steps.push_back([] { press(Qt::Key_Return); });
  return steps;
}

void RealGame::end() {
  windows.entry([] { throw base::ProgramEnd(0); });
}

}  // namespace testing_support
