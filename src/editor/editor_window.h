// The problem editor's window: the ten problems of a monster file in a list, the selected one's
// parts, numbers, model line and answers, the battle's keypad, the formulas drawn as the battle
// draws them, the checker's findings beside the fields they name, and a pupil's answer tried by
// the judge. Every edit is a step of an undo stack; the file is written only by Save.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <map>

#include "checker/file_check.h"
#include "editor/monster_document.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSpinBox;
class QTableWidget;
class QUndoStack;

namespace editor {

class BattlePreview;
class CheckWorker;
class FormulaField;

class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // settingsFile keeps the recent files.
  explicit EditorWindow(const QString& settingsFile, QWidget* parent = nullptr);
  ~EditorWindow() override;

  // Opens a monster file. A file the game cannot read is not opened: its error is told, and the
  // window keeps what it held.
  bool openFile(const QString& path);
  void newFromTemplate();
  // Saves to the file's path, asking for one when it has none; false when nothing was saved.
  bool save();
  bool saveAs(const QString& path);

  const MonsterDocument& document() const { return document_; }
  const QString& filePath() const { return path_; }
  QUndoStack* undoStack() const { return undo_; }
  // The findings of the latest check, and how many checks have come back.
  const checker::FileReport& findings() const { return report_; }
  int checksDone() const { return checksDone_; }
  bool checkPending() const;
  int selectedProblem() const { return selected_; }
  void selectProblem(int index);

  // Questions and notices the window puts to the teacher; tests answer them instead.
  std::function<QMessageBox::StandardButton()> askAboutChanges;
  std::function<void(const QString& title, const QString& text)> tell;
  std::function<QString()> askSaveName;
  std::function<QString()> askOpenName;

  // Sets the document as an undoable step (the undo stack's commands call it back).
  void showDocument(const MonsterDocument& document);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  QWidget* buildProblemPane();
  QWidget* buildPreviewPane();
  void change(int field, const std::function<void(ProblemDraft&)>& edit);
  void changeDocument(int field, const std::function<void(MonsterDocument&)>& edit);
  void refreshFields();
  void refreshAnswers();
  void refreshList();
  void refreshPreview();
  void showAnswer(const base::Text& code);
  void refreshFindings();
  void refreshTitle();
  void typeKey(char32_t code);
  void answerEdited(int row, int column);
  void moveAnswer(int by);
  void judgeTry();
  void scheduleCheck();
  void runCheck();
  void checked(int generation, const checker::FileReport& report);
  void setRecent(const QString& path);
  void refreshRecent();
  ProblemDraft& draft() { return document_.problems[static_cast<std::size_t>(selected_)]; }

  MonsterDocument document_;
  QString path_;
  QString settingsFile_;
  int selected_ = 0;
  base::Text shownAnswer_;
  bool refreshing_ = false;
  QUndoStack* undo_;
  CheckWorker* worker_;
  QTimer debounce_;
  QTemporaryDir judgeFolder_;
  int generation_ = 0;
  int checkedGeneration_ = 0;
  int checksDone_ = 0;
  checker::FileReport report_;
  WrittenLines lines_;  // of the text the latest check read
  std::map<int, WrittenLines> asked_;

  QListWidget* problems_;
  QLineEdit* heading_;
  QLineEdit* headText_;
  QLineEdit* bodyText_;
  FormulaField* headFormula_;
  FormulaField* bodyFormula_;
  QLineEdit* model_;
  QLabel* modelGives_;
  std::array<QSpinBox*, 4> numbers_{};
  QTableWidget* answers_;
  FormulaField* tryAnswer_;
  QLabel* verdict_;
  BattlePreview* preview_;
  QListWidget* findingList_;
  QMenu* recentMenu_;
  QWidget* keypadTarget_ = nullptr;
};

}  // namespace editor
