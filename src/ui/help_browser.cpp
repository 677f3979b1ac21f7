#include "ui/help_browser.h"

#include <QFileInfo>
#include <QTextDocument>
#include <filesystem>
#include <system_error>

#include "base/files.h"
#include "base/help_pages.h"

namespace ui {

namespace {

// The file a link of the help names, found as the browser finds it: beside the page shown, else
// in the help's folders. Empty when it is no local file or is not there.
QString helpFile(const QTextBrowser& browser, const QUrl& name) {
  QUrl url = name.isRelative() ? browser.source().resolved(name) : name;
  if (url.isLocalFile() && QFileInfo::exists(url.toLocalFile())) return url.toLocalFile();
  if (!name.isRelative()) return QString();
  for (const QString& folder : browser.searchPaths()) {
    QString candidate = folder + "/" + name.path();
    if (QFileInfo::exists(candidate)) return candidate;
  }
  return QString();
}

// Why the file is not one to read: no plain file, or larger than any page or picture can be.
QString refusal(const QString& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path file = path.toStdString();
  if (!fs::is_regular_file(file, error)) return QString::fromUtf8("ファイルではありません");
  if (fs::file_size(file, error) > base::largestReadableFile)
    return QString::fromUtf8("ファイルが大きすぎます");
  return QString();
}

}  // namespace

QString helpNotice(const QString& file, const QString& why) {
  return QString::fromStdString(base::helpRefusedNotice(file.toStdString(), why.toStdString()));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  const QString path = helpFile(*this, name);
  if (!path.isEmpty()) {
    const QString why = refusal(path);
    if (!why.isEmpty()) {
      if (type == QTextDocument::HtmlResource) return helpNotice(QFileInfo(path).fileName(), why);
      return QVariant();
    }
  }
  return QTextBrowser::loadResource(type, name);
}

}  // namespace ui
