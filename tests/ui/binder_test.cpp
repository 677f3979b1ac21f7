// The real windows under Qt's offscreen platform: they open, nest, close and end the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPixmapCache>
#include <QPushButton>

#include "base/control_table.h"
#include "ui/qt_windows.h"
#include "ui/real_game.h"
#include "ui/scaled_style.h"
#include "world/game.h"
#include "world/rpgw.h"

namespace {

using Program = testing_support::RealGame;
using testing_support::later;

TEST(BinderTest, TitleWindowOpensWithItsControlsInTheOneGothicFace) {
  Program p;
  bool checked = false;
  later([&] {
    auto* window = p.windows.windowOf(*p.game.rpgw);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("ミルカドラ"));
    auto* label = qobject_cast<QLabel*>(p.widget(*p.game.rpgw, "Label3"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(3960 / 15, 120 / 15, 1455 / 15, 255 / 15));
    EXPECT_EQ(QFontInfo(label->font()).family(), "IPAGothic");
    auto* status = p.widget(*p.game.rpgw, "Label1");
    EXPECT_EQ(QFontInfo(status->font()).family(), "IPAGothic");
    auto* list = qobject_cast<QListWidget*>(p.widget(*p.game.rpgw, "List1"));
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("未登録"));
    EXPECT_FALSE(p.widget(*p.game.rpgw, "ok")->isVisible());
    // The faces of the buttons drawn are not hoarded up to Qt's 10 MiB.
    EXPECT_LE(QPixmapCache::cacheLimit(), ui::pixmapCacheKib);
    checked = true;
    QApplication::exit(0);
  });
  p.run();
  EXPECT_TRUE(checked);
}

TEST(BinderTest, OkwNestsModallyAndCancelClosesIt) {
  Program p;
  std::vector<std::string> seen;
  later([&] {
    auto* list = qobject_cast<QListWidget*>(p.widget(*p.game.rpgw, "List1"));
    emit list->itemClicked(list->item(2));
    p.windows.entry([&] { (*p.game.rpgw)["Text1"].text = U"はなこ"; });
    // Queued before the click on ok, because that click blocks until okw closes; the callback
    // therefore runs inside the dialog's own event loop.
    later([&] {
      seen.push_back("modal depth " + std::to_string(p.windows.modalDepth()));
      QWidget* active = QApplication::activeModalWidget();
      seen.push_back(active ? active->objectName().toStdString() : "none");
      auto* cancel = active ? active->findChild<QPushButton*>("Command2") : nullptr;
      if (cancel) cancel->click();
    });
    qobject_cast<QPushButton*>(p.widget(*p.game.rpgw, "ok"))->click();  // returns when okw closes
    seen.push_back("back, depth " + std::to_string(p.windows.modalDepth()));
    QApplication::exit(0);
  });
  p.run();
  EXPECT_EQ(seen, (std::vector<std::string>{"modal depth 1", "okw", "back, depth 0"}));
  // Cancelling leaves the third line unregistered although a name was entered. The choice itself
  // stays: list index 2 is slot 3, as slots count from 1.
  EXPECT_EQ((*p.game.rpgw)["List1"].items[2], U"未登録");
  EXPECT_EQ(p.game.selectedSlot, 3);
}

// A window that opens another modal window from a button, to nest two levels deep.
class NestingForm : public base::Form {
 public:
  NestingForm(base::Windows& windows, int depth)
      : Form("nest" + std::to_string(depth)), windows_(windows), depth_(depth) {
    width = 3000;
    height = 2000;
    add(base::button("open", U"open", 120, 120, 900, 375));
    add(base::button("end", U"end", 120, 600, 900, 375));
  }
  void click(const std::string& control) override {
    if (control == "open") {
      // The inner form lives on this handler's stack, so runModal must have finished with it
      // before the handler is left, by return or by exception.
      NestingForm inner(windows_, depth_ + 1);
      windows_.runModal(inner);
      afterInner = true;  // must never run once the program has ended
    }
    if (control == "end") windows_.endProgram();
  }
  // Shared by all depths, so one flag tells whether any of the suspended click handlers went on.
  // Being static, it outlives a test and has to be reset before use.
  static inline bool afterInner = false;

 private:
  base::Windows& windows_;
  int depth_;
};

TEST(BinderTest, EndingFromTwoNestedModalWindowsRunsNoFurtherHandler) {
  ui::QtWindows windows({"/tmp", false, true});
  NestingForm main(windows, 0);
  NestingForm::afterInner = false;
  windows.showMain(main);
  // ASSERT_NE needs a function returning void, which this lambda is; a failure skips the click but
  // does not stop the test body.
  auto clickOnTop = [&](const char* control) {
    QWidget* top = QApplication::activeModalWidget();
    ASSERT_NE(top, nullptr);
    top->findChild<QPushButton*>(control)->click();
  };
  int depthAtEnd = -1;
  // Each level queues the next callback before its own blocking click. The outer one opens nest1
  // from the main window, the middle one runs in nest1's loop and opens nest2, and the innermost
  // finds depth 2 and clicks end there.
  later([&] {
    later([&] {
      later([&] {
        depthAtEnd = windows.modalDepth();
        clickOnTop("end");
      });
      clickOnTop("open");
    });
    qobject_cast<QPushButton*>(windows.windowOf(main)->widgetOf("open"))->click();
  });
  int status = QApplication::exec();
  EXPECT_EQ(depthAtEnd, 2);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(windows.ending());
  // Both handlers waiting in runModal must be abandoned, not resumed, when the program ends.
  EXPECT_FALSE(NestingForm::afterInner);
  EXPECT_EQ(windows.modalDepth(), 0);
}

TEST(BinderTest, BrokenInstallationShowsTheFileAndLineAndEndsWithStatusOne) {
  Program p;
  // The first line is valid and the second is not, so the message has to count lines from 1 and
  // quote only the bad field. The file must be broken before run reads it.
  p.install.writeData("DATA1/LEVEL.DAT", "20,0\n28,x");
  EXPECT_EQ(p.run(), 1);
  // Fatal on a mismatch, because the first message is read right after.
  ASSERT_EQ(p.windows.messages().size(), 1u);
  // A sentence a child can read first, then the technical line for the teacher.
  const std::string& shown = p.windows.messages()[0];
  EXPECT_TRUE(shown.starts_with("ミルカドラ: ゲームのデータが壊れています。")) << shown;
  EXPECT_TRUE(shown.ends_with("\n\nDATA1/LEVEL.DAT line 2: expected a whole number, found \"x\""))
      << shown;
}

}  // namespace

namespace {

// A main window whose timer counts its ticks, and a dialog it opens.
class TickingForm : public base::Form {
 public:
  explicit TickingForm(base::Windows& windows) : Form("ticking"), windows_(windows) {
    width = 3000;
    height = 2000;
    add(base::timerControl("Timer1", 20)).enabled = true;
    add(base::button("open", U"open", 120, 120, 900, 375));
  }
  void timer(const std::string&) override { ++ticks; }
  void click(const std::string&) override {
    // The dialog has no controls, so nothing in it closes it and it stays open until the test
    // leaves the event loop.
    base::Form dialog("dialog");
    dialog.width = 2000;
    dialog.height = 1500;
    windows_.runModal(dialog);
  }
  int ticks = 0;

 private:
  base::Windows& windows_;
};

TEST(BinderTest, TimersKeepTickingWhileAModalWindowIsOpen) {
  ui::QtWindows windows({"/tmp", false, true});
  TickingForm main(windows);
  windows.showMain(main);
  // Starting both at -1 makes the final comparison fail if the callbacks never run.
  int ticksWhenOpened = -1, ticksBeforeClosing = -1;
  later([&] {
    later(
        [&] {
          ticksBeforeClosing = main.ticks;
          QApplication::exit(0);  // leaves the dialog's loop and the main one
        },
        300);
    // Read just before the blocking click, so the ticks beyond this count fall in the time of the
    // open dialog.
    ticksWhenOpened = main.ticks;
    qobject_cast<QPushButton*>(windows.windowOf(main)->widgetOf("open"))->click();
  });
  QApplication::exec();
  // 300 ms at an interval of 20 allows about 15 ticks; asking for more than 3 leaves room for a
  // slow machine.
  EXPECT_GT(ticksBeforeClosing, ticksWhenOpened + 3);
}

}  // namespace
