// The help's browser: Qt's text browser, but a page or picture of the help is read only when it
// is a plain file of a sane size, as every other file of the game.
#pragma once

#include <QTextBrowser>

namespace ui {

class HelpBrowser : public QTextBrowser {
 public:
  QVariant loadResource(int type, const QUrl& name) override;
};

// The notice shown instead of a page of the help that cannot be shown.
QString helpNotice(const QString& file, const QString& why);

}  // namespace ui
