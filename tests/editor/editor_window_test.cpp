// The problem editor through its real window: a teacher writes a monster file from the template
// by the keypad and by readable text, watches the preview and the checker's findings, tries a
// pupil's answer and saves a file that the game reads, the checker passes and the battle judges.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "base/data_error.h"
#include "base/records.h"
#include "battle/monster_file.h"
#include "battle/pracw.h"
#include "checker/file_check.h"
#include "checker/folder_check.h"
#include "checker/judge_command.h"
#include "checker/report.h"
#include "editor/battle_preview.h"
#include "editor/editor_window.h"
#include "world/problem_tables.h"

namespace fs = std::filesystem;

namespace {

std::vector<base::Rgb> pixels(const base::Picture& box) {
  std::vector<base::Rgb> out;
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x) out.push_back(box.screenPixel(x, y));
  return out;
}

class EditorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<editor::EditorWindow>(folder.filePath("recent.ini"));
    window->tell = [this](const QString&, const QString& text) { told << text; };
    window->askSaveName = [this] { return folder.filePath("MON41.DAT"); };
    window->resize(1280, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  template <typename W>
  W* find(const char* name) {
    auto* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
  void focus(const char* name) {
    QLineEdit* box = find<QLineEdit>(name);
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_VERIFY(box->hasFocus());
  }
  // Japanese comes through the input method, as a teacher types it; the rest by keys.
  static void type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
      if (c.unicode() < 128) {
        QTest::keyClicks(box, QString(c));
      } else {
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(box, &commit);
      }
    }
  }
  // Keys on the window's keypad, by the names of the battle's buttons.
  void keypad(std::initializer_list<const char*> keys) {
    // The editor's keypad, not the one of the battle window in the preview.
    auto* pad = find<QWidget>("keypad");
    for (const char* key : keys) {
      auto* button = pad->findChild<QPushButton*>(key);
      ASSERT_NE(button, nullptr) << key;
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }
  // Types into a cell of the answers table as a teacher does: the cell, the keys, Enter.
  void typeCell(int row, int column, const QString& text) {
    auto* table = find<QTableWidget>("answers");
    // A row just added is being typed into already.
    const bool open = qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
                      table->isAncestorOf(QApplication::focusWidget()) &&
                      table->currentRow() == row && table->currentColumn() == column;
    if (!open) {
      table->setFocus();
      table->setCurrentCell(row, column);
      QTest::keyClick(table, Qt::Key_F2);
    }
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->parentWidget()->parentWidget(), table);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    type(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The table takes what was typed when the events after Enter have run.
    QTRY_VERIFY(!table->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == table);
  }
  void addAnswer(const QString& readable, const QString& damage, const QString& remark) {
    auto* table = find<QTableWidget>("answers");
    click("addAnswer");
    const int row = table->rowCount() - 1;
    typeCell(row, 0, readable);
    typeCell(row, 2, damage);
    if (!remark.isEmpty()) typeCell(row, 3, remark);
  }
  // Waits until the checker has read the text as it stands.
  void waitForCheck() { QTRY_VERIFY_WITH_TIMEOUT(!window->checkPending(), 20000); }
  QStringList findingTexts() {
    QStringList out;
    auto* list = find<QListWidget>("findings");
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  // The battle window as the preview shows it, and the box of the problem's second part there.
  QImage preview() {
    return window->findChild<editor::BattlePreview*>()->shown()->grab().toImage();
  }
  base::Form& pracw() { return *window->findChild<editor::BattlePreview*>()->pracw(); }

  QTemporaryDir folder;
  std::unique_ptr<editor::EditorWindow> window;
  QStringList told;
};

// The ten bodies after the first: readable text, the right answer, each of its own shape but for
// three at most.
struct Written {
  const char* body;
  const char* answer;
};
const Written rest[] = {
    {"7-12", "-5"},   {"-4-6", "-10"},  {"3/4+1/4", "1"}, {"1/2+1/3", "5/6"}, {"(-3)^2", "9"},
    {"(-2)^3", "-8"}, {"3+(-8)", "-5"}, {"2-(-6)", "8"},  {"(-5)^2-4", "21"},
};

TEST_F(EditorWindowTest, ATeacherWritesAMonsterFromTheTemplateThatTheBattlePoses) {
  // Problem 1 by the keypad: the body -3+5, whose right answer the teacher first gets wrong.
  focus("headText");
  type(find<QLineEdit>("headText"), "次の計算をしなさい。");
  const QImage blank = preview();
  focus("bodyFormulaCode");
  keypad({"hiku", "c3", "tasu", "c5"});
  EXPECT_EQ(find<QLineEdit>("bodyFormulaCode")->text(), "-3+5");
  EXPECT_EQ(find<QLineEdit>("bodyFormulaReadable")->text(), "-3+5");
  EXPECT_NE(preview(), blank) << "the preview did not draw the typed formula";
  EXPECT_TRUE(pracw()["pracg2"].visible);
  EXPECT_EQ(pracw()["pract1"].caption, U"次の計算をしなさい。");
  addAnswer("3", "-1", "正解！");
  addAnswer("8", "3", "たし算とひき算を取りちがえていないか？");

  // The other nine by readable text.
  for (std::size_t i = 0; i < std::size(rest); ++i) {
    window->selectProblem(static_cast<int>(i + 1));
    focus("headText");
    type(find<QLineEdit>("headText"), "次の計算をしなさい。");
    focus("bodyFormulaReadable");
    type(find<QLineEdit>("bodyFormulaReadable"), rest[i].body);
    addAnswer(rest[i].answer, "-1", "正解！");
  }
  EXPECT_EQ(window->document().problems[3].body.formula, U"k4k3k+k4k1k");
  EXPECT_EQ(window->document().problems[3].answers[0].code, U"1");

  // The wrong right answer of problem 1 is found, on its row; put right, the finding goes.
  window->selectProblem(0);
  waitForCheck();
  auto* table = find<QTableWidget>("answers");
  ASSERT_FALSE(findingTexts().isEmpty());
  EXPECT_FALSE(table->item(0, 1)->toolTip().isEmpty()) << findingTexts().join("\n").toStdString();
  EXPECT_TRUE(table->item(1, 1)->toolTip().isEmpty()) << table->item(1, 1)->toolTip().toStdString();
  // The finding leads to its answer.
  auto* findings = find<QListWidget>("findings");
  const auto onRow = findings->findItems("正解とされた", Qt::MatchContains);
  ASSERT_EQ(onRow.size(), 1) << findingTexts().join("\n").toStdString();
  table->setCurrentCell(1, 3);
  QTest::mouseClick(findings->viewport(), Qt::LeftButton, {},
                    findings->visualItemRect(onRow[0]).center());
  EXPECT_EQ(table->currentRow(), 0);
  typeCell(0, 1, "2");
  waitForCheck();
  EXPECT_TRUE(table->item(0, 1)->toolTip().isEmpty()) << table->item(0, 1)->toolTip().toStdString();
  int wrong = 0;
  for (const auto& f : window->findings().all()) wrong += f.kind == checker::Kind::wrong;
  EXPECT_EQ(wrong, 0) << findingTexts().join("\n").toStdString();

  // A pupil's answers, typed on the keypad and judged.
  focus("tryAnswerCode");
  const auto before = pixels(pracw()["kaitouw"].picture);
  keypad({"c2"});
  EXPECT_NE(pixels(pracw()["kaitouw"].picture), before)
      << "the pupil's typing is not in the answer box";
  click("judge");
  EXPECT_TRUE(find<QLabel>("verdict")->text().startsWith("right"))
      << find<QLabel>("verdict")->text().toStdString();
  keypad({"bs", "c8"});
  click("judge");
  EXPECT_EQ(find<QLabel>("verdict")->text(),
            "wrong: たし算とひき算を取りちがえていないか？ (damage 3)");

  // Saved with the usual shortcut; the file is the game's.
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
  EXPECT_TRUE(window->undoStack()->isClean());
  const fs::path file = folder.filePath("MON41.DAT").toStdString();
  auto reports = checker::checkFiles({file});
  EXPECT_EQ(checker::tally(reports).wrong, 0) << checker::textReport(reports);
  auto tables = std::make_unique<world::ProblemTables>();
  base::RecordReader in = base::RecordReader::open(file.parent_path(), file.filename().string());
  EXPECT_EQ(battle::readMonsterRecords(*tables, 1, in), 10);
  EXPECT_EQ(tables->problemBody[1][1][1], U"-3+5\r");
  EXPECT_EQ(tables->problemHead[1][1][2], U"次の計算をしなさい。");
  EXPECT_TRUE(checker::judgeTyped(file, 1, U"2").right);
  // Opened again, the saved file is posed by the battle as it was written.
  ASSERT_TRUE(window->openFile(folder.filePath("MON41.DAT")));
  window->selectProblem(3);
  EXPECT_EQ(pracw()["pract1"].caption, U"次の計算をしなさい。");
  EXPECT_TRUE(pracw()["pracg2"].visible);
}

// A file the game cannot read is not opened, and its error names the line; the window keeps what
// it held.
TEST_F(EditorWindowTest, AFileTheGameCannotReadIsNotOpenedAndItsErrorIsTold) {
  const fs::path shipped = fs::path(MIRUKADORA_SOURCE_DIR) / "data/MON11/MON1.DAT";
  ASSERT_TRUE(window->openFile(QString::fromStdString(shipped.string())));
  const editor::MonsterDocument opened = window->document();
  EXPECT_EQ(opened.problems[0].body.formula, U"-3+(-5)");
  QFile broken(folder.filePath("MON7.DAT"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("# monster 7\r\nm\r\np\r\na\r\n60,3,3,5\r\n5,y=4,ok\r\nend\r\n");
  broken.close();
  EXPECT_FALSE(window->openFile(broken.fileName()));
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].contains("line 6")) << told[0].toStdString();
  EXPECT_TRUE(window->document() == opened);
  EXPECT_EQ(window->filePath().toStdString(), shipped.string());
}

// Undo and redo take back and give again a whole edit; the question on closing keeps the window
// open on Cancel and lets it go on Discard; the recent files name what was opened and saved.
TEST_F(EditorWindowTest, UnsavedChangesAreAskedAboutAndUndoneAndTheRecentFilesRemembered) {
  EXPECT_TRUE(window->close()) << "an untouched window asks nothing";
  window->show();
  focus("headText");
  type(find<QLineEdit>("headText"), "次の計算");
  // The keys go to the box being typed in, which would take them back by its own undo.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(find<QLineEdit>("headText")->text(), "");
  EXPECT_TRUE(window->document().problems[0].head.text.empty());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(find<QLineEdit>("headText")->text(), "次の計算");
  EXPECT_FALSE(window->undoStack()->isClean());

  int asked = 0;
  QMessageBox::StandardButton answer = QMessageBox::Cancel;
  window->askAboutChanges = [&] {
    ++asked;
    return answer;
  };
  EXPECT_FALSE(window->close());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(window->isVisible());
  answer = QMessageBox::Save;
  EXPECT_TRUE(window->close());
  EXPECT_TRUE(QFile::exists(folder.filePath("MON41.DAT")));

  editor::EditorWindow again(folder.filePath("recent.ini"));
  QStringList named;
  for (QMenu* menu : again.findChildren<QMenu*>())
    for (QAction* action : menu->actions()) named << action->text();
  EXPECT_TRUE(named.contains(QFileInfo(folder.filePath("MON41.DAT")).absoluteFilePath()))
      << named.join(", ").toStdString();
  answer = QMessageBox::Discard;
  window->show();
  type(find<QLineEdit>("headText"), "を");
  EXPECT_TRUE(window->close());
  EXPECT_EQ(asked, 3);
}

}  // namespace
