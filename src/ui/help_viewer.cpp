#include "ui/help_viewer.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

#include "base/form.h"
#include "base/help_pages.h"
#include "ui/help_browser.h"
#include "ui/picture_widget.h"
#include "ui/screen_scale.h"

namespace ui {

namespace {

// The help's face at 1×, in pixels; it grows with the game's size.
constexpr int facePixels = 14;

}  // namespace

HelpViewer::HelpViewer(QString folder) : folder_(std::move(folder)) {}

HelpViewer::~HelpViewer() = default;

void HelpViewer::showContents() {
  showPage(QString::fromStdString(base::helpPageOf(0)));
}

void HelpViewer::showTopic(int topic) {
  showPage(QString::fromStdString(base::helpPageOf(topic)));
}

void HelpViewer::quit() {
  if (browser_) browser_->close();
  browser_.reset();
}

bool HelpViewer::isOpen() const {
  return browser_ && browser_->isVisible();
}

void HelpViewer::rescale() {
  const int now = screenScale();
  if (!browser_ || now == shownAt_) return;
  browser_->resize(browser_->width() * now / shownAt_, browser_->height() * now / shownAt_);
  QFont font = browser_->font();
  font.setPixelSize(facePixels * now);
  browser_->setFont(font);
  shownAt_ = now;
  placeBesideTheGame();
}

void HelpViewer::placeBesideTheGame() {
  // The main window stands at the top left of the screen; the help goes to its right, narrower
  // on a small screen, and over the game's right side only when there is no room at all.
  const int besideTheGame = gameWidth_ / base::twipsPerPixel * screenScale() + 8;
  const int narrowest = 360 * screenScale();
  QScreen* screen = QGuiApplication::primaryScreen();
  QRect area = screen ? screen->availableGeometry() : QRect();
  if (!area.isValid()) {
    browser_->move(besideTheGame, 0);
    return;
  }
  int room = area.right() + 1 - besideTheGame;
  if (room < browser_->width()) browser_->resize(std::max(narrowest, room), browser_->height());
  int x = std::max(area.left(), std::min(besideTheGame, area.right() + 1 - browser_->width()));
  browser_->move(x, area.top());
}

void HelpViewer::showPage(const QString& file) {
  if (!browser_) {
    browser_ = std::make_unique<HelpBrowser>();
    browser_->setWindowTitle(QString::fromUtf8("ミルカドラ ヘルプ"));
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({folder_});
    // The help opens at the size the game is shown at.
    browser_->resize(560 * screenScale(), 480 * screenScale());
    placeBesideTheGame();
    QFont font(gameFace);
    font.setPixelSize(facePixels * screenScale());
    browser_->setFont(font);
    shownAt_ = screenScale();
    // Escape closes the help, as it closes the game's other windows that only show something.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), browser_.get());
    QObject::connect(escape, &QShortcut::activated, browser_.get(), &QWidget::close);
  }
  QString path = folder_ + "/" + file;
  if (QFileInfo::exists(path)) {
    browser_->setSource(QUrl::fromLocalFile(path));
  } else {
    browser_->setHtml(QString::fromStdString(base::helpMissingNotice(file.toStdString())));
  }
  browser_->show();
  if (QGuiApplication::platformName() != "offscreen") browser_->raise();
}

}  // namespace ui
