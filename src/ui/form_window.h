// One form shown as a Qt window: a widget per control at its place, mirrored from the model.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/form.h"

namespace ui {

class FocusMark;

class FormWindow : public QWidget {
  Q_OBJECT
 public:
  // entry runs a handler call of the game and then mirrors every window.
  using Entry = std::function<void(const std::function<void()>&)>;
  FormWindow(base::Form& form, Entry entry, bool isMain);

  base::Form& form() { return form_; }
  // Copies the model into the widgets: places, captions, contents, visibility, timers, focus.
  void sync();
  // Shows the pictures now, without waiting for the event loop.
  void paintNow();
  void stopTimers();
  // Back from a dialog: the keys go to a control the player sees, the form's own focus if it can
  // take them, else the next one Tab reaches; never to a hidden control or the bare window.
  void takeFocusBack();
  QWidget* widgetOf(const std::string& control) const;
  // Places, sizes and draws everything again at the screen scale now in force.
  void rescale();
  // The whole screen, the game in its middle at the screen scale now in force and black around
  // it; or the window as it was.
  void showOnWholeScreen(bool whole);
  bool onWholeScreen() const { return wholeScreen_; }
  // Where the game's top left corner is on the screen, in or out of the whole screen.
  QPoint gameOrigin() const { return mapToGlobal(origin_); }

 signals:
  // The player asked for another factor of the screen scale (Ctrl+1..3, or the main window's menu).
  void scaleAsked(int factor);
  // The player asked for the whole screen or the window again (F11).
  void wholeScreenAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // A dialog placed partly off the screen (beside a main window at its right edge) is moved
  // back onto it.
  void keepOnScreen();
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void build();
  void syncControl(const base::Control& control, QWidget* widget);
  // What the player may change in the widget itself (a checked option, a list's row, a box's
  // text, a scroll bar's value), and a picture's changed pixels: set again at every sync.
  void syncOwnState(const base::Control& control, QWidget* widget);
  bool handleKey(QObject* watched, QKeyEvent* event, bool press);
  std::string controlOf(QObject* object) const;

  base::Form& form_;
  Entry entry_;
  bool isMain_;
  std::map<std::string, QWidget*> widgets_;
  std::map<std::string, QTimer*> timers_;
  std::vector<std::pair<const base::Control*, QTimer*>> timerControls_;
  // Each control with its widget, in the form's order, and the look the widget showed at the last
  // sync: a control whose look is the same is not set again.
  struct Shown {
    const base::Control* control;
    QWidget* widget;
    base::ControlLook look;
    bool synced = false;
  };
  std::vector<Shown> shown_;
  // The window's own look at the last sync; the screen scale it was shown at (0: never shown).
  base::Text shownCaption_;
  base::Rgb shownBackColor_ = 0;
  QSize shownSize_;
  int shownScale_ = 0;
  bool shownWholeScreen_ = false;
  QPoint shownOrigin_;
  std::string shownFocus_;
  FocusMark* focusMark_ = nullptr;
  bool syncing_ = false;
  // On the whole screen the controls lie on ground_, a window's inside at origin_, black around.
  bool wholeScreen_ = false;
  QPoint origin_;
  QPoint windowPlace_;  // the form's place, in twips, before the whole screen
  QWidget* ground_ = nullptr;
  // The arrow key first pressed in this window and still held, 0 for none. An arrow held since
  // before the window opened (the hero walked into a battle) repeats here without moving the focus.
  int arrowHeldHere_ = 0;
};

// The size of the inside of a window whose outer size is given in twips.
QSize clientSize(const base::Form& form);
// The width a dialog needs for its caption in the title bar, with the frame's icon and buttons.
int captionRoom(const base::Form& form);

}  // namespace ui
