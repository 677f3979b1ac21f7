// The windows mirror the model after every handler: each control the game changed shows the change,
// each it left alone is not set, laid out or painted again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <map>

#include "base/control_table.h"
#include "ui/picture_widget.h"
#include "ui/qt_windows.h"

namespace {

// A window of every kind of control a handler may change.
class SyncForm : public base::Form {
 public:
  SyncForm() : Form("sync") {
    width = 6000;
    height = 4000;
    add(base::label("label", U"はじめ", 120, 120, 1800, 255));
    add(base::label("still", U"そのまま", 120, 480, 1800, 255));
    add(base::button("button", U"OK", 2400, 120, 900, 375));
    add(base::optionButton("option", U"えらぶ", 2400, 600, 1200, 255)).value = true;
    add(base::makeControl(base::ControlKind::listBox, "list", U"", 120, 900, 1800, 900)).items = {
        U"一", U"二"};
    add(base::makeControl(base::ControlKind::textBox, "text", U"", 2400, 1000, 1500, 375));
    auto& scroll =
        add(base::makeControl(base::ControlKind::hScrollBar, "scroll", U"", 2400, 1500, 1500, 255));
    scroll.maximum = 9;
    scroll.scrollValue = 2;
    auto& shape =
        add(base::makeControl(base::ControlKind::shape, "shape", U"", 120, 2000, 900, 600));
    shape.ownBackColor = true;
    add(base::pictureBox("picture", 2400, 2000, 900, 600, 0x000000));
  }
  // The scroll bar stops at 5: a value past it is put back where it was.
  void change(const std::string& control) override {
    auto& scroll = (*this)["scroll"];
    if (control == "scroll" && scroll.scrollValue > 5) scroll.scrollValue = 2;
  }
};

struct Shown {
  Shown() {
    windows.showMain(form);
    settle();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  QWidget* widget(const std::string& control) { return windows.windowOf(form)->widgetOf(control); }
  void change(const std::function<void(base::Form&)>& what) {
    windows.entry([&] { what(form); });
    settle();
  }

  ui::QtWindows windows{{"/tmp", false, true}};
  SyncForm form;
};

// Counts what Qt does to each control's widget: placing, fonts, colours, painting.
class WidgetWork : public QObject {
 public:
  explicit WidgetWork(Shown& s) {
    for (const auto& c : s.form.controls())
      if (QWidget* w = s.widget(c->name)) {
        names_[w] = c->name;
        w->installEventFilter(this);
      }
  }
  std::map<std::string, int> counts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Paint:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::FontChange:
      case QEvent::PaletteChange:
      case QEvent::EnabledChange:
      case QEvent::Show:
      case QEvent::Hide:
        ++counts[names_[static_cast<QWidget*>(watched)]];
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::map<QWidget*, std::string> names_;
};

TEST(WindowSyncTest, AHandlerThatChangesOneControlTouchesThatControlAlone) {
  Shown s;
  WidgetWork work(s);
  s.change([](base::Form& f) { f["label"].caption = U"つぎ"; });
  EXPECT_EQ(qobject_cast<QLabel*>(s.widget("label"))->text(), QString::fromUtf8("つぎ"));
  EXPECT_GT(work.counts["label"], 0);
  work.counts.erase("label");
  EXPECT_EQ(work.counts, (std::map<std::string, int>{}));
  // A handler that changes nothing touches nothing.
  s.change([](base::Form&) {});
  work.counts.erase("label");
  EXPECT_EQ(work.counts, (std::map<std::string, int>{}));
}

TEST(WindowSyncTest, EveryChangeOfTheModelShows) {
  struct Case {
    const char* what;
    std::function<void(base::Form&)> change;
    std::function<bool(Shown&)> shows;
  };
  const Case cases[] = {
      {"caption", [](base::Form& f) { f["button"].caption = U"やめる"; },
       [](Shown& s) {
         return qobject_cast<QPushButton*>(s.widget("button"))->text() ==
                QString::fromUtf8("やめる");
       }},
      {"hidden", [](base::Form& f) { f["still"].visible = false; },
       [](Shown& s) { return !s.widget("still")->isVisible(); }},
      {"disabled", [](base::Form& f) { f["button"].enabled = false; },
       [](Shown& s) { return !s.widget("button")->isEnabled(); }},
      {"moved", [](base::Form& f) { f["still"].left = 1200; },
       [](Shown& s) { return s.widget("still")->x() == 1200 / 15; }},
      {"bold", [](base::Form& f) { f["still"].font.bold = true; },
       [](Shown& s) { return s.widget("still")->font().bold(); }},
      {"colour", [](base::Form& f) { f["still"].foreColor = 0xFF0000; },
       [](Shown& s) {
         return s.widget("still")->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
       }},
      {"rows", [](base::Form& f) { f["list"].items.push_back(U"三"); },
       [](Shown& s) { return qobject_cast<QListWidget*>(s.widget("list"))->count() == 3; }},
      {"row", [](base::Form& f) { f["list"].listIndex = 1; },
       [](Shown& s) { return qobject_cast<QListWidget*>(s.widget("list"))->currentRow() == 1; }},
      {"text", [](base::Form& f) { f["text"].text = U"たろう"; },
       [](Shown& s) {
         return qobject_cast<QLineEdit*>(s.widget("text"))->text() == QString::fromUtf8("たろう");
       }},
      {"value", [](base::Form& f) { f["scroll"].scrollValue = 4; },
       [](Shown& s) { return qobject_cast<QScrollBar*>(s.widget("scroll"))->value() == 4; }},
      {"option", [](base::Form& f) { f["option"].value = false; },
       [](Shown& s) { return !qobject_cast<QRadioButton*>(s.widget("option"))->isChecked(); }},
      {"pixels",
       [](base::Form& f) {
         f["picture"].picture.fillRect(0, 0, 9, 9, 0xFFFFFF);
         f["picture"].picture.repaint();
       },
       [](Shown& s) {
         return s.widget("picture")->grab().toImage().pixelColor(5, 5) == QColor(255, 255, 255);
       }},
  };
  for (const auto& c : cases) {
    Shown s;
    s.change(c.change);
    EXPECT_TRUE(c.shows(s)) << c.what;
  }
}

TEST(WindowSyncTest, WhatThePlayerDidInAWidgetGivesWayToWhatTheGameKept) {
  Shown s;
  // A checked option clicked again stays checked, as the game keeps it.
  auto* option = qobject_cast<QRadioButton*>(s.widget("option"));
  option->click();
  Shown::settle();
  EXPECT_TRUE(option->isChecked());
  // A value the game refuses goes back to the one it kept.
  auto* scroll = qobject_cast<QScrollBar*>(s.widget("scroll"));
  scroll->setValue(7);
  Shown::settle();
  EXPECT_EQ(s.form["scroll"].scrollValue, 2);
  EXPECT_EQ(scroll->value(), 2);
}

}  // namespace
