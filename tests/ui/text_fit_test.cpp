// The longest texts the game can put into its real windows are shown whole: the names of eight
// full-width characters, the largest numbers and prices, the confirmations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>

#include "battle/judge.h"
#include "battle/pracw.h"
#include "events/convw.h"
#include "maps/status_lines.h"
#include "services/clickw.h"
#include "services/textw.h"
#include "shell/okw.h"
#include "shell/title_screen.h"
#include "ui/picture_widget.h"
#include "ui/qt_windows.h"
#include "ui/real_game.h"
#include "world/game.h"
#include "world/rpgw.h"

namespace {

using base::Text;
using Program = testing_support::RealGame;
using testing_support::later;

// Eight full-width characters of the widest kind, as a hero name, a food name or a slot row can
// hold them.
const Text longestName = U"山田太郎左衛門丸";

// Gives a fraction of a pixel, so an overflow smaller than one pixel still counts as more than 0.
qreal advance(const QFont& font, const QString& text) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

// How much wider the text is than the room the control's style gives it (0 or less: whole).
qreal overflow(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->wordWrap()) {
      QRectF room(label->contentsRect());
      // The width is fixed and the height of 1e6 is as good as unlimited, so the text wraps at the
      // label's own width and shows how tall it becomes.
      QRectF need =
          QFontMetricsF(label->font())
              .boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, label->text());
      // For wrapped text the overflow is in height: a text needing 48 pixels in a label 40 high
      // gives 8.
      return need.height() - room.height();
    }
    return advance(label->font(), label->text()) - label->contentsRect().width();
  }
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    // The style works from the button's real size and state, so the room is what its frame leaves
    // for the text.
    option.initFrom(button);
    option.text = button->text();
    QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return advance(button->font(), button->text()) - room.width();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // The box scrolls a text wider than itself: the first glyph then begins left of the box, or
    // the cursor behind the last one stands right of it.
    auto cursorX = [edit](int position) {
      edit->setCursorPosition(position);
      return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    QRect room = edit->contentsRect();
    // Measuring moves the cursor but leaves the text alone; the box ends with its cursor at the
    // start.
    int last = cursorX(static_cast<int>(edit->text().size()));
    int first = cursorX(0);
    // The worse of the two ends counts. With room from 0 to 99, a first cursor at 3 and a last at
    // 110, it is max(-3, 11) = 11.
    return std::max(room.left() - first, last - room.right());
  }
  // A kind of widget without a rule fails the test here, and the huge result fails the caller's
  // check too, so no control passes unmeasured.
  ADD_FAILURE() << "no rule for " << w->metaObject()->className();
  return 1e6;
}

// The room the list's own drawing gives the text of each row, against the row's text.
qreal rowOverflow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  QStyleOptionViewItem option;
  option.initFrom(list->viewport());
  // A row as wide as its text would only be seen through a scroll bar: the room is the view's.
  option.rect = list->visualItemRect(item) & list->viewport()->rect();
  // A row may carry a font of its own. Without one, item->font() would give a default font and not
  // the list's, so the role is asked first.
  option.font = item->data(Qt::FontRole).isValid() ? item->font() : list->font();
  option.text = item->text();
  // Tells the style that the row has a text to lay out; no icon or check box takes room from it.
  option.features = QStyleOptionViewItem::HasDisplay;
  QRect room = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list);
  return advance(option.font, item->text()) - room.width();
}

// The title bar shows the caption in the desktop's bold face beside the frame's icon and three
// buttons, each about 24 pixels wide: some window managers draw all three on every frame.
void expectCaptionRoom(QWidget* window) {
  QFont title = QApplication::font();
  title.setBold(true);
  // Four times 24 is 96 pixels for the icon and the three buttons: a caption 104 pixels wide needs
  // a window of at least 200.
  EXPECT_GE(window->width(), advance(title, window->windowTitle()) + 24 * 4)
      << window->windowTitle().toStdString();
}

std::string named(QWidget* w) {
  return w->objectName().toStdString();
}

TEST(TextFitTest, TheTitleScreenShowsEightFullWidthCharactersInTheSlotListAndTheNameBox) {
  Program p;
  // The checks run inside a step of the event loop. If the loop ended before that step, nothing
  // would have been measured, and this flag makes the test fail.
  bool checked = false;
  later([&] {
    auto& rpgw = *p.game.rpgw;
    p.windows.entry([&] {
      rpgw["List1"].items[2] = longestName;
      rpgw["Text1"].text = longestName;
    });
    // The widgets are read only after the entry has returned, when the new contents are to be seen
    // in them.
    auto* list = qobject_cast<QListWidget*>(p.widget(rpgw, "List1"));
    EXPECT_LE(rowOverflow(list, 2), 0) << "the long row";
    // The long row may be drawn in a narrower font, but that must stay with the row: the first one
    // has no font set.
    EXPECT_FALSE(list->item(0)->data(Qt::FontRole).isValid())
        << "a short row keeps the list's font";
    EXPECT_LE(rowOverflow(list, 0), 0);
    EXPECT_LE(overflow(p.widget(rpgw, "Text1")), 0) << "the name box";
    checked = true;
    QApplication::exit(0);
  });
  p.run();
  EXPECT_TRUE(checked);
}

TEST(TextFitTest, TheFieldStatusLinesShowTheLongestNameAndTheLargestNumbers) {
  Program p;
  bool checked = false;
  later([&] {
    auto& g = p.game;
    p.windows.entry([&] {
      g.heroName = longestName;
      g.heroLevel = 29;
      // 32767 is the largest 16-bit number and 2147483647 the largest 32-bit one.
      g.heroHp = 32767;
      g.levelMaxHp[29] = 32767;
      g.heroGold = 2147483647;
      // The minus sign makes this one character longer than the largest positive number.
      g.heroExp = -2147483647;
      g.levelExp[30] = 32767;
      maps::showStatus(g);
    });
    for (const char* name : {"Label1", "Label2", "Label4"}) {
      EXPECT_LE(overflow(p.widget(*g.rpgw, name)), 0) << name;
    }
    // Level 30 is tried apart from 29, with its own entry for the most HP. The status is shown
    // again because the labels are written from these fields.
    p.windows.entry([&] {
      g.heroLevel = 30;
      g.levelMaxHp[30] = 32767;
      maps::showStatus(g);
    });
    EXPECT_LE(overflow(p.widget(*g.rpgw, "Label1")), 0) << "level 30";
    checked = true;
    QApplication::exit(0);
  });
  p.run();
  EXPECT_TRUE(checked);
}

TEST(TextFitTest, TheStoreShowsTheLongestFoodNameWithTheLargestPrice) {
  Program p;
  bool checked = false;
  later([&] {
    auto& g = p.game;
    // Food i goes to place i, counted from 1, while list rows count from 0: row 0 is food 1 with
    // the long name, row 1 is food 2.
    for (int i = 1; i <= 8; ++i)
      g.map.storeFoods[static_cast<std::size_t>(i)] = static_cast<world::I2>(i);
    g.foodNames[1] = longestName;
    g.foodPrices[1] = 32767;
    g.foodPrices[2] = 15;
    events::Convw convw(g);
    // Queued before runModal, which returns only when the window closes, so the step runs inside
    // the modal loop. The window is a local of the outer step and lives until then.
    later([&] {
      p.windows.entry([&] {
        convw.userClick("Command1");
        convw.userPickRow("List1", 0);
      });
      auto* list = qobject_cast<QListWidget*>(p.widget(convw, "List1"));
      for (int row = 0; row < list->count(); ++row) {
        EXPECT_LE(rowOverflow(list, row), 0) << list->item(row)->text().toStdString();
      }
      // The price of 15 has at least two spaces before it, beside a neighbour of five digits.
      EXPECT_TRUE(list->item(1)->text().endsWith("  15G"));
      EXPECT_LE(overflow(p.widget(convw, "Label1")), 0) << "the line picked";
      expectCaptionRoom(p.windows.windowOf(convw));
      for (const char* button : {"ok", "erabu", "kyan"}) {
        EXPECT_LE(overflow(p.widget(convw, button)), 0) << button;
      }
      checked = true;
      QApplication::exit(0);
    });
    p.windows.runModal(convw);
  });
  p.run();
  EXPECT_TRUE(checked);
}

TEST(TextFitTest, TheBattleShowsTheLongestNameTheLargestNumbersAndTheRewardLine) {
  Program p;
  bool checked = false;
  later([&] {
    auto& g = p.game;
    g.heroName = longestName;
    g.heroLevel = 30;
    g.heroHp = 32767;
    g.heroGold = 2147483647;
    battle::Pracw pracw(g);
    later([&] {
      p.windows.entry([&] {
        pracw.showBattleStatus();
        pracw["msg1"].caption = U"正解！よくできました。";
        pracw["msg2"].caption = battle::rewardLine(longestName, 9999, 9999);
      });
      for (const char* name : {"sname", "level", "hp", "gold", "ex", "msg2"}) {
        EXPECT_LE(overflow(p.widget(pracw, name)), 0) << name;
      }
      p.windows.entry([&] { pracw["msg2"].caption = battle::damageLine(longestName, 9999); });
      EXPECT_LE(overflow(p.widget(pracw, "msg2")), 0) << "the damage line";
      checked = true;
      QApplication::exit(0);
    });
    p.windows.runModal(pracw);
  });
  p.run();
  EXPECT_TRUE(checked);
}

// Every printed line of a picture box, in the font it is drawn in, against the box's width.
void expectLinesWhole(QWidget* box) {
  auto* picture = qobject_cast<ui::PictureWidget*>(box);
  ASSERT_NE(picture, nullptr);
  // A box that printed nothing would pass the loop below without one check. A failed assertion
  // leaves only this helper; the test that called it goes on.
  ASSERT_FALSE(picture->printedLines().empty());
  for (const auto& line : picture->printedLines()) {
    QString text = QString::fromStdU32String(line);
    // Each line is measured in the font chosen for that very text, so a line drawn narrower is
    // judged as it is drawn.
    EXPECT_LE(advance(picture->lineFont(text), text), picture->width()) << text.toStdString();
  }
}

TEST(TextFitTest, AMessageLineWithItsHangingFullStopAndTheStoresThanksAreDrawnWhole) {
  Program p;
  bool checked = false;
  later([&] {
    auto& g = p.game;
    services::Textw textw(g);
    // Fourteen characters and the full stop make fifteen; the longest name follows with four more.
    textw.printText(Text(14, U'漢') + U"。" + longestName + U"ですね。");
    textw["push"].visible = true;
    later([&] {
      expectLinesWhole(p.widget(textw, "mado"));
      g.foodNames[1] = longestName;
      g.map.storeFoods[1] = 1;
      // The hero has 100 gold for a food costing 1, so the purchase is not refused for want of
      // money.
      g.heroGold = 100;
      g.foodPrices[1] = 1;
      events::Convw convw(g);
      // The store opens over the message window, and its step is queued inside the outer one, so
      // each runs in the loop of its own window.
      later([&] {
        p.windows.entry([&] {
          convw.userClick("Command1");
          convw.userPickRow("List1", 0);
          // The order matters: open the list, pick the food, then confirm, which brings the line
          // measured next.
          convw.userClick("ok");
        });
        expectLinesWhole(p.widget(convw, "mado"));
        checked = true;
        QApplication::exit(0);
      });
      p.windows.runModal(convw);
    });
    p.windows.runModal(textw);
  });
  p.run();
  EXPECT_TRUE(checked);
}

TEST(TextFitTest, TheConfirmationsSayWhatTheyConfirmWithTheirButtonsWhole) {
  Program p;
  std::vector<std::string> seen;
  later([&] {
    auto& g = p.game;
    p.windows.entry([&] {
      // Row 7 is slot 8, as the expected text says. The name is set after the pick, since picking
      // an empty slot empties the name box.
      g.rpgw->userPickRow("List1", 7);
      (*g.rpgw)["Text1"].text = longestName;
    });
    shell::Okw okw(g);
    later([&] {
      auto* window = p.windows.windowOf(okw);
      auto* line = qobject_cast<QLabel*>(p.widget(okw, "Label1"));
      seen.push_back(line->text().toStdString());
      EXPECT_LE(overflow(line), 0) << "what starts";
      for (const char* button : {"Command1", "Command2"}) {
        EXPECT_LE(overflow(p.widget(okw, button)), 0) << button;
      }
      expectCaptionRoom(window);
      services::Clickw clickw(g);
      // The notice opens while the confirmation is still up, so the texts are collected in the
      // order confirmation, notice.
      later([&] {
        auto* notice = p.windows.windowOf(clickw);
        auto* said = qobject_cast<QLabel*>(p.widget(clickw, "Label1"));
        seen.push_back(said->text().toStdString());
        EXPECT_LE(overflow(said), 0) << named(said);
        EXPECT_LE(overflow(p.widget(clickw, "Command1")), 0);
        expectCaptionRoom(notice);
        // Ends the loops of both open windows and of the game, so the nested runModal calls return
        // one after another.
        QApplication::exit(0);
      });
      p.windows.runModal(clickw);
    });
    p.windows.runModal(okw);
  });
  p.run();
  // This also proves that both steps ran: a step left out would leave the list short, so no
  // separate flag is needed.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"冒険の書 8 に「山田太郎左衛門丸」で新しい冒険を始めます",
                                      "結果を確かめたら、OK を押してください。"}));
}

}  // namespace
