#include "ui/qt_windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <thread>

#include "base/player_error.h"
#include "ui/picture_widget.h"
#include "ui/scaled_style.h"
#include "ui/screen_scale.h"
#include "ui/title_idle.h"

namespace ui {

QtWindows::QtWindows(Options options) : options_(std::move(options)) {
  if (qApp) useScaledStyle();
  help_ = std::make_unique<HelpViewer>(QString::fromStdString(programDirectory()) + "HELP");
#if QT_CONFIG(sessionmanager)
  if (qApp) {
    sessionEnd_ = QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                                   [this](QSessionManager&) { sessionEnds(); });
  }
#endif
}

QtWindows::~QtWindows() {
  // The connection's context is qApp, not this object, so left in place it could call the lambda
  // with a dangling this.
  QObject::disconnect(sessionEnd_);
}

void QtWindows::sessionEnds() {
  // The desktop is logging out: the main window hears it as the end of the session.
  if (windows_.empty()) {
    QCoreApplication::exit(0);
    return;
  }
  base::Form& main = windows_.front()->form();
  entry([&] { main.queryUnload(base::closeBySession); });
}

void QtWindows::entry(const std::function<void()>& call) {
  if (ending_) return;
  const auto tell = [this](const base::Text& forPlayer, const std::string& technical) {
    showFatal(forPlayer, technical);
  };
  if (auto status = base::runGameCall(call, tell)) beginEnding(*status);
  if (ending_) return;
  for (auto& run : modal_)
    if (!run.form->isOpen()) run.loop->quit();
  syncAll();
}

void QtWindows::hearScale(FormWindow& window) {
  QObject::connect(&window, &FormWindow::scaleAsked, &window,
                   [this](int factor) { changeScale(factor); });
  QObject::connect(&window, &FormWindow::wholeScreenAsked, &window,
                   [this] { toggleWholeScreen(); });
}

void QtWindows::changeScale(int factor) {
  // On the whole screen the size is the one that fits it.
  if (windowScale_ != 0) return;
  setScreenScale(factor);
  for (auto& window : windows_) window->rescale();
  help_->rescale();
  if (scaleChosen_) scaleChosen_(screenScale());
}

void QtWindows::toggleWholeScreen() {
  if (windows_.empty()) return;
  FormWindow& main = *windows_.front();
  const bool whole = !main.onWholeScreen();
  // The open dialogs keep their place over the game, in the game's pixels.
  const int before = screenScale();
  std::vector<QPoint> overGame;
  for (auto& window : windows_) overGame.push_back((window->pos() - main.gameOrigin()) / before);
  if (whole) {
    windowScale_ = screenScale();
    QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    const QSize game = clientSize(main.form()) / screenScale();
    setScreenScale(screen ? fittingScale(game, QSize(0, 0), screen->geometry().size()) : 1);
  } else {
    setScreenScale(windowScale_);
    windowScale_ = 0;
  }
  main.showOnWholeScreen(whole);
  for (std::size_t k = 1; k < windows_.size(); ++k) {
    windows_[k]->rescale();
    windows_[k]->move(main.gameOrigin() + overGame[k] * screenScale());
  }
  help_->rescale();
}

void QtWindows::syncAll() {
  for (auto& window : windows_) window->sync();
}

FormWindow* QtWindows::windowOf(const base::Form& form) const {
  for (const auto& window : windows_)
    if (&window->form() == &form) return window.get();
  return nullptr;
}

void QtWindows::showMain(base::Form& form) {
  help_->standBeside(form.width);
  auto entryFn = [this](const std::function<void()>& call) { entry(call); };
  form.markOpen();
  windows_.push_back(std::make_unique<FormWindow>(form, entryFn, true));
  hearScale(*windows_.back());
  windows_.back()->show();
  windows_.back()->activateWindow();
}

void QtWindows::runModal(base::Form& form) {
  if (ending_) throw base::ProgramEnd(exitStatus_);
  form.markOpen();
  form.load();
  auto entryFn = [this](const std::function<void()>& call) { entry(call); };
  windows_.push_back(std::make_unique<FormWindow>(form, entryFn, false));
  FormWindow* window = windows_.back().get();
  hearScale(*window);
  // Modal to the windows below it only, like an owned dialog: the help viewer beside the game
  // stays usable while a battle or a message is open.
  FormWindow* below = windows_.size() > 1 ? windows_[windows_.size() - 2].get() : nullptr;
  if (below) {
    below->winId();
    window->winId();
    window->windowHandle()->setTransientParent(below->windowHandle());
    window->setWindowModality(Qt::WindowModal);
  } else {
    window->setWindowModality(Qt::ApplicationModal);
  }
  syncAll();
  if (form.isOpen()) {
    window->show();
    if (QGuiApplication::platformName() != "offscreen") window->raise();
    window->activateWindow();
    QEventLoop loop;
    modal_.push_back({&form, &loop});
    loop.exec();
    modal_.pop_back();
  }
  window->stopTimers();
  window->hide();
  for (auto it = windows_.begin(); it != windows_.end(); ++it) {
    if (it->get() == window) {
      windows_.erase(it);
      break;
    }
  }
  if (!ending_ && !windows_.empty()) windows_.back()->takeFocusBack();
  if (ending_) throw base::ProgramEnd(exitStatus_);
}

bool QtWindows::isActive(const base::Form& form) {
  // During a modal run the innermost form alone counts, whatever window Qt holds active.
  if (!modal_.empty()) return modal_.back().form == &form;
  FormWindow* window = windowOf(form);
  if (!window || !window->isVisible() || window->isMinimized()) return false;
  QWidget* active = QApplication::activeWindow();
  // Without a window manager nothing is ever activated; the only window shown then counts.
  return active == window ||
         (active == nullptr && QGuiApplication::applicationState() != Qt::ApplicationInactive);
}

void QtWindows::present(base::Form& form) {
  if (FormWindow* window = windowOf(form)) window->paintNow();
}

void QtWindows::pause(std::chrono::microseconds duration) {
  std::this_thread::sleep_for(duration);
}

void QtWindows::helpContents() {
  help_->showContents();
}

void QtWindows::helpTopic(int topic) {
  help_->showTopic(topic);
}

void QtWindows::helpQuit() {
  help_->quit();
}

void QtWindows::messageBox(const base::Text& title, const base::Text& text) {
  messages_.push_back(base::toUtf8(title) + ": " + base::toUtf8(text));
  if (options_.quietMessageBoxes) return;
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdU32String(title),
                  QString::fromStdU32String(text), QMessageBox::Ok);
  box.setFont(messageBoxFont());
  // A short message stays on one line, the box wide enough for it.
  int widest = 0;
  for (const QString& line : QString::fromStdU32String(text).split('\n'))
    widest = std::max(widest, QFontMetrics(messageBoxFont()).horizontalAdvance(line));
  if (auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
    label->setMinimumWidth(std::min(widest + 8, 720 * screenScale()));
  box.exec();
}

bool QtWindows::anotherInstanceRunning(const std::string& saveFolder) {
  if (!options_.singleInstance) return false;
  // The lock lies beside the slots, so that copies started by different users or sessions of one
  // installation still keep out of each other's saves. A folder where no lock can be made is one
  // that no copy can save into either.
  saveFolderLock_ =
      std::make_unique<base::FileLock>(std::filesystem::path(saveFolder) / "mirukadora.lock");
  return saveFolderLock_->heldElsewhere();
}

std::string QtWindows::programDirectory() {
  std::string dir = options_.programDirectory.empty()
                        ? QCoreApplication::applicationDirPath().toStdString()
                        : options_.programDirectory;
  // Callers append names directly: "/opt/game" becomes "/opt/game/", which the constructor extends
  // to "/opt/game/HELP".
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

void QtWindows::endProgram() {
  throw base::ProgramEnd(0);
}

void QtWindows::fatal(const base::Text& message) {
  std::string technical = base::toUtf8(message);
  // Shown here because entry ends silently on a ProgramEnd.
  showFatal(base::brokenDataText(technical), technical);
  throw base::ProgramEnd(1);
}

void QtWindows::refuseToStart(const base::Text& message, const std::string& technical) {
  std::fprintf(stderr, "mirukadora: %s\n", technical.c_str());
  messageBox(U"ミルカドラ", message);
  throw base::ProgramEnd(1);
}

void QtWindows::showFatal(const base::Text& forPlayer, const std::string& technical) {
  // The terminal gets the technical line alone, for whoever looks after the installation.
  std::fprintf(stderr, "mirukadora: %s\n", technical.c_str());
  messageBox(U"ミルカドラ", forPlayer);
}

void QtWindows::beginEnding(int status) {
  // The first status wins: after a fatal 1, a later end with 0 changes nothing.
  if (ending_) return;
  ending_ = true;
  exitStatus_ = status;
  for (auto& window : windows_) window->stopTimers();
  for (auto& run : modal_) run.loop->quit();
  for (auto& window : windows_) window->hide();
  help_->quit();
  QCoreApplication::exit(status);
}

QFont messageBoxFont() {
  // The face of the game's own messages, at the size the game is shown at.
  base::Font face;
  face.points = 12;
  return qtFont(face);
}

int runGame(base::Form& mainWindow, QtWindows& windows, bool exitAtTitle) {
  windows.entry([&] {
    mainWindow.markOpen();
    mainWindow.load();
    windows.showMain(mainWindow);
  });
  if (windows.ending()) return windows.exitStatus();
  if (exitAtTitle) {
    // The first time the event loop has nothing left to do after the title screen was painted,
    // it stands waiting.
    if (FormWindow* window = windows.windowOf(mainWindow))
      atFirstIdleAfterPaint(*window, [] { QCoreApplication::exit(0); });
  }
  // The idle watch belongs to the main window and goes with it, so a process may run the game
  // more than once.
  int status = QApplication::exec();
  return windows.ending() ? windows.exitStatus() : status;
}

}  // namespace ui
