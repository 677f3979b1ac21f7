// The editor window's files: new, open, save, the recent files and the question on close.
#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QUndoStack>

#include "base/data_error.h"
#include "editor/editor_window.h"
#include "editor/formula_field.h"

namespace editor {

namespace {

constexpr int mostRecent = 8;
constexpr const char* recentKey = "recentFiles";
const char* const title = "ミルカドラ 問題エディタ";

}  // namespace

void EditorWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu("ファイル(&F)");
  auto add = [this](QMenu* menu, const QString& caption, QKeySequence keys, auto handler) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  add(file, "新規(&N)", QKeySequence::New, [this] {
    if (undo_->isClean() || askAboutChanges() != QMessageBox::Cancel) newFromTemplate();
  });
  add(file, "開く(&O)...", QKeySequence::Open, [this] {
    const QString name = askOpenName
                             ? askOpenName()
                             : QFileDialog::getOpenFileName(this, "開く", QString(),
                                                            "モンスターのファイル (*.DAT *.dat)");
    if (!name.isEmpty()) openFile(name);
  });
  recentMenu_ = file->addMenu("最近のファイル(&R)");
  add(file, "保存(&S)", QKeySequence::Save, [this] { save(); });
  add(file, "名前を付けて保存(&A)...", QKeySequence::SaveAs, [this] {
    const QString name = askSaveName ? askSaveName()
                                     : QFileDialog::getSaveFileName(this, "名前を付けて保存", path_,
                                                                    "モンスターのファイル (*.DAT)");
    if (!name.isEmpty()) saveAs(name);
  });
  file->addSeparator();
  add(file, "終了(&Q)", QKeySequence::Quit, [this] { close(); });

  QMenu* edit = menuBar()->addMenu("編集(&E)");
  QAction* undo = undo_->createUndoAction(this, "元に戻す");
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = undo_->createRedoAction(this, "やり直し");
  // Ctrl+Shift+Z and Ctrl+Y both, whichever the desktop names.
  QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
  for (const QKeySequence& keys : {QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")})
    if (!redoKeys.contains(keys)) redoKeys << keys;
  redo->setShortcuts(redoKeys);
  edit->addAction(undo);
  edit->addAction(redo);
  refreshRecent();
}

void EditorWindow::newFromTemplate() {
  path_.clear();
  report_ = {};
  undo_->clear();
  selected_ = 0;
  showDocument(templateDocument());
  refreshTitle();
}

bool EditorWindow::openFile(const QString& path) {
  MonsterDocument read;
  try {
    read = readDocument(path.toStdString());
  } catch (const base::DataError& e) {
    tell(title, QString::fromStdString(e.what()));
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  report_ = {};
  undo_->clear();
  selected_ = 0;
  showDocument(read);
  setRecent(path_);
  refreshTitle();
  return true;
}

bool EditorWindow::save() {
  if (path_.isEmpty()) {
    const QString name = askSaveName ? askSaveName()
                                     : QFileDialog::getSaveFileName(this, "保存", QString(),
                                                                    "モンスターのファイル (*.DAT)");
    return !name.isEmpty() && saveAs(name);
  }
  return saveAs(path_);
}

bool EditorWindow::saveAs(const QString& path) {
  const std::string problem = saveDocument(document_, path.toStdString());
  if (!problem.empty()) {
    tell(title, path + ": " + QString::fromStdString(problem));
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  undo_->setClean();
  setRecent(path_);
  refreshTitle();
  scheduleCheck();  // the folder the file is checked with may have changed
  return true;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (undo_->isClean()) {
    event->accept();
    return;
  }
  switch (askAboutChanges()) {
    case QMessageBox::Save:
      if (save()) {
        event->accept();
      } else {
        event->ignore();
      }
      return;
    case QMessageBox::Discard:
      event->accept();
      return;
    default:
      event->ignore();
  }
}

void EditorWindow::refreshTitle() {
  const QString name = path_.isEmpty() ? "新しいファイル" : QFileInfo(path_).fileName();
  setWindowTitle(name + "[*] — " + title);
  setWindowModified(!undo_->isClean());
}

void EditorWindow::setRecent(const QString& path) {
  QSettings settings(settingsFile_, QSettings::IniFormat);
  QStringList recent = settings.value(recentKey).toStringList();
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > mostRecent) recent.removeLast();
  settings.setValue(recentKey, recent);
  refreshRecent();
}

void EditorWindow::refreshRecent() {
  recentMenu_->clear();
  const QStringList recent =
      QSettings(settingsFile_, QSettings::IniFormat).value(recentKey).toStringList();
  for (const QString& path : recent) {
    QAction* action = recentMenu_->addAction(path);
    connect(action, &QAction::triggered, this, [this, path] {
      if (undo_->isClean() || askAboutChanges() != QMessageBox::Cancel) openFile(path);
    });
  }
  recentMenu_->setEnabled(!recent.isEmpty());
}

}  // namespace editor
