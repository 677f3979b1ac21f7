#include "ui/help_viewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace ui {

HelpViewer::HelpViewer(QString folder) : folder_(std::move(folder)) {}

HelpViewer::~HelpViewer() = default;

void HelpViewer::showContents() { showPage("index.html"); }

void HelpViewer::showTopic(int topic) { showPage(QString("topic%1.html").arg(topic)); }

void HelpViewer::quit() {
  if (browser_) browser_->close();
  browser_.reset();
}

bool HelpViewer::isOpen() const { return browser_ && browser_->isVisible(); }

void HelpViewer::showPage(const QString& file) {
  if (!browser_) {
    browser_ = std::make_unique<QTextBrowser>();
    browser_->setWindowTitle(QString::fromUtf8("ミルカドラ ヘルプ"));
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({folder_});
    browser_->resize(560, 480);
    QFont font("IPAPGothic");
    font.setPixelSize(14);
    browser_->setFont(font);
  }
  QString path = folder_ + "/" + file;
  if (QFileInfo::exists(path)) {
    browser_->setSource(QUrl::fromLocalFile(path));
  } else {
    browser_->setHtml(QString::fromUtf8("<h2>ヘルプ</h2><p>このページは見つかりませんでした：%1</p>").arg(file.toHtmlEscaped()));
  }
  browser_->show();
  browser_->raise();
}

}  // namespace ui
