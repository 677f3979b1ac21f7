// The name box of the title screen in the real windows: where the focus goes when a slot is
// picked, and how a refused name or character is told.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>
#include <vector>

#include "ui/qt_windows.h"
#include "ui/real_game.h"
#include "world/game.h"
#include "world/rpgw.h"

namespace {

using Program = testing_support::RealGame;
using testing_support::Player;
using testing_support::press;
using testing_support::Steps;

// The message window on top: what it printed, joined; then PUSH until it closes.
std::string readAndClose() {
  auto* textw = qobject_cast<ui::FormWindow*>(QApplication::activeModalWidget());
  if (!textw || textw->form().name() != "textw") return "no message window";
  std::string said;
  for (int pushes = 0; pushes < 20 && textw->isVisible(); ++pushes) {
    for (const auto& line : textw->form()["mado"].picture.printedLines())
      said += base::toUtf8(line);
    auto* push = textw->findChild<QPushButton*>("push");
    if (!push || !push->isVisible()) break;
    push->click();
  }
  return said;
}

TEST(TitleNameBoxTest, AnEmptySlotGivesAnEmptyBoxWithTheFocusAndARefusalSaysWhy) {
  Program p;
  std::string focusAfterPick, textAfterPick, saidForEmpty, focusAfterMessage, saidForQuote;
  QString textAfterQuote;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(QTest::qWaitForWindowActive(p.windows.windowOf(*p.game.rpgw)));
    auto* list = qobject_cast<QListWidget*>(p.widget("List1"));
    auto* box = qobject_cast<QLineEdit*>(p.widget("Text1"));
    // A click on the row of slot 2, as the mouse gives it.
    QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QWidget* focused = QApplication::focusWidget();
    focusAfterPick = focused ? focused->objectName().toStdString() : "none";
    textAfterPick = box->text().toStdString();

    // Enter with nothing typed: the message window tells why.
    QTimer::singleShot(0, [&] { saidForEmpty = readAndClose(); });
    QTest::keyClick(box, Qt::Key_Return);
    // Without a window manager nothing activates the title screen again; the focus it will give
    // is the one that counts.
    focused = p.windows.windowOf(*p.game.rpgw)->focusWidget();
    focusAfterMessage = focused ? focused->objectName().toStdString() : "none";

    QTest::keyClicks(box, "ab");
    QTimer::singleShot(0, [&] { saidForQuote = readAndClose(); });
    QTest::keyClick(box, '"');
    textAfterQuote = box->text();
    QApplication::exit(0);
  });
  p.run();
  EXPECT_EQ(focusAfterPick, "Text1");
  EXPECT_EQ(textAfterPick, "");
  EXPECT_EQ(saidForEmpty, "名前を入れてください。");
  EXPECT_EQ(focusAfterMessage, "Text1");
  EXPECT_EQ(saidForQuote, "名前に「\"」は使えません。");
  EXPECT_EQ(textAfterQuote, "ab");
}

// A Japanese name comes through the input method: the kana being composed are shown in the box
// but are not the name yet; the converted text it commits is, and starts the adventure.
TEST(TitleNameBoxTest, TheNameBoxTakesWhatTheInputMethodComposes) {
  Program p;
  base::Text whileComposing, afterCommit;
  auto send = [](QInputMethodEvent* event) {
    QApplication::sendEvent(QApplication::focusWidget(), event);
  };
  Steps steps{[&] { p.widget("List1")->setFocus(); }, [] { press(Qt::Key_Down); },
              [] { press(Qt::Key_Space); }};
  steps.push_back([&] {
    QList<QInputMethodEvent::Attribute> underline{
        {QInputMethodEvent::TextFormat, 0, 4, QTextCharFormat()},
        {QInputMethodEvent::Cursor, 4, 1, QVariant()}};
    QInputMethodEvent kana(QString::fromUtf8("はなこさ"), underline);
    send(&kana);
    whileComposing = (*p.game.rpgw)["Text1"].text;
    QInputMethodEvent converted(QString::fromUtf8("花子さ"), underline);
    send(&converted);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("花子さん"));
    send(&commit);
    afterCommit = (*p.game.rpgw)["Text1"].text;
  });
  steps.push_back([] { press(Qt::Key_Return); });  // okw
  steps.push_back([] { press(Qt::Key_Return); });  // ＯＫ
  steps.push_back([&] { p.end(); });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(whileComposing, U"");
  EXPECT_EQ(afterCommit, U"花子さん");
  EXPECT_EQ(p.game.heroName, U"花子さん");
  EXPECT_EQ(p.game.selectedSlot, 2);
}

// A player who types the name first and then chooses the slot from the keyboard keeps the name:
// Space on the list picks the row without wiping it, and Return in the name box picks the row
// that the arrows highlighted.
TEST(TitleNameBoxTest, ANameTypedBeforeTheSlotIsKeptWhenTheSlotIsChosenByKeys) {
  struct Case {
    const char* how;
    Steps choose;  // from the name box, with "hana" typed
    int slot;      // the focus lights row 1, each arrow the next
  };
  auto toList = [] {
    QApplication::focusWidget()->window()->findChild<QListWidget*>("List1")->setFocus();
  };
  auto toBox = [] {
    QApplication::focusWidget()->window()->findChild<QLineEdit*>("Text1")->setFocus();
  };
  std::vector<Case> cases = {
      {"Space on the list",
       {toList, [] { press(Qt::Key_Down); }, [] { press(Qt::Key_Down); },
        [] { press(Qt::Key_Space); }, [] { press(Qt::Key_Return); }},
       3},
      {"Space on the row the focus lit", {toList, [] { press(Qt::Key_Space); }}, 1},
      {"Return on the list",
       {toList, [] { press(Qt::Key_Down); }, [] { press(Qt::Key_Down); },
        [] { press(Qt::Key_Return); }, [] { press(Qt::Key_Return); }},
       3},
      {"Return in the box",
       {toList, [] { press(Qt::Key_Down); }, [] { press(Qt::Key_Down); }, toBox,
        [] { press(Qt::Key_Return); }},
       3},
  };
  for (auto& c : cases) {
    Program p;
    std::string seen;
    Steps steps{[&] { p.widget("Text1")->setFocus(); }, [] { testing_support::type("hana"); }};
    for (auto& s : c.choose) steps.push_back(s);
    int shownRow = -1;
    steps.push_back([&] {
      seen = p.top() + " " + base::toUtf8((*p.game.rpgw)["Text1"].text);
      if (p.top() == "textw") seen += " " + readAndClose();
      // The slot picked is the row the list shows chosen.
      auto* list = qobject_cast<QListWidget*>(p.widget("List1"));
      if (list->selectedItems().size() == 1) shownRow = list->row(list->selectedItems().front());
      p.end();
    });
    Player player(std::move(steps));
    p.run();
    EXPECT_EQ(seen, c.slot == 1 ? "none hana" : "okw hana") << c.how;
    EXPECT_EQ(p.game.selectedSlot, c.slot) << c.how;
    EXPECT_EQ(shownRow, c.slot - 1) << c.how;
  }
}

}  // namespace
