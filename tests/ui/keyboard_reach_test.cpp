// Every window with the keyboard alone: Tab reaches each control a player acts on, the focused
// one is drawn so that it shows, and the name box takes what an input method composes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QWidget>
#include <cstdlib>
#include <map>
#include <set>

#include "battle/battle.h"
#include "battle/deadw.h"
#include "belongings/bags.h"
#include "events/events.h"
#include "services/clickw.h"
#include "services/quitting.h"
#include "services/textw.h"
#include "ui/qt_windows.h"
#include "ui/real_game.h"
#include "world/game.h"
#include "world/rpgw.h"

namespace {

using testing_support::keyTarget;
using testing_support::Player;
using testing_support::press;
using testing_support::Steps;

// What Tab shows in the window that has the keys: the controls it stops at, in order, and those
// of them whose picture does not change with the focus.
struct Reach {
  std::string window;
  std::vector<std::string> stops;
  std::set<std::string> unseenFocus;
  std::set<std::string> controls;  // what the player can act on there now
};

bool actsOn(const base::Control& c, const base::Form& form) {
  using base::ControlKind;
  bool kind = c.kind == ControlKind::button || c.kind == ControlKind::optionButton ||
              c.kind == ControlKind::listBox || c.kind == ControlKind::textBox ||
              c.kind == ControlKind::hScrollBar;
  return kind && c.visible && c.enabled && c.left < form.width;
}

// The control as the player sees it, with what is drawn around and over it.
QImage seenAt(QWidget* w) {
  QRect area(w->mapTo(w->window(), QPoint(-3, -3)), w->size() + QSize(6, 6));
  return w->window()->grab(area).toImage();
}

// Whether the focus shows on a control: enough of its pixels change clearly between the
// focused and the unfocused picture, as many as a line around half of it at least. A mark of a
// pixel in a shade close to the frame's is no mark a player finds.
bool markShows(const QImage& focused, const QImage& unfocused) {
  if (focused.size() != unfocused.size()) return true;
  int clear = 0;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x) {
      const QColor a = focused.pixelColor(x, y), b = unfocused.pixelColor(x, y);
      if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
              std::abs(a.blue() - b.blue()) >=
          150)
        ++clear;
    }
  return clear >= focused.width() + focused.height();
}

Reach walkWithTab() {
  Reach reach;
  // The window system gives the keys to a window that opens or comes back; here the test does.
  if (QWidget* top = keyTarget()) testing_support::activate(top->window());
  QApplication::processEvents();
  if (QWidget* top = keyTarget()) {
    if (auto* window = qobject_cast<ui::FormWindow*>(top->window())) {
      reach.window = window->form().name();
      for (const auto& c : window->form().controls())
        if (actsOn(*c, window->form())) reach.controls.insert(c->name);
    }
  }
  std::map<std::string, QImage> focused;
  QWidget* before = nullptr;
  for (int k = 0; k < 40; ++k) {
    QWidget* w = keyTarget();
    if (!w) break;
    std::string name = w->objectName().toStdString();
    if (before && before != w) {
      std::string old = before->objectName().toStdString();
      if (!markShows(focused[old], seenAt(before))) reach.unseenFocus.insert(old);
      if (getenv("DUMP")) {
        focused[old].save(QString("/tmp/kb_%1_%2_on.png")
                              .arg(before->window()->objectName(), QString::fromStdString(old)));
        seenAt(before).save(QString("/tmp/kb_%1_%2_off.png")
                                .arg(before->window()->objectName(), QString::fromStdString(old)));
      }
    }
    if (focused.count(name)) break;
    reach.stops.push_back(name);

    focused[name] = seenAt(w);
    before = w;
    press(Qt::Key_Tab);
  }
  return reach;
}

std::string joined(const std::vector<std::string>& names) {
  std::string all;
  for (const auto& n : names) all += (all.empty() ? "" : " ") + n;
  return all;
}
std::string joined(const std::set<std::string>& names) {
  return joined(std::vector<std::string>(names.begin(), names.end()));
}

TEST(KeyboardReachTest, TabReachesEveryControlOfEveryWindowAndShowsWhereItIs) {
  testing_support::RealGame p;
  std::map<std::string, Reach> seen;
  auto note = [&](const std::string& window) {
    return [&, window] { seen[window] = walkWithTab(); };
  };
  Steps steps{[&] { p.widget("List1")->setFocus(); }, note("title")};
  for (auto& s : p.beginAdventure([&] { seen["okw"] = walkWithTab(); })) steps.push_back(s);
  steps.push_back(note("field"));
  steps.push_back([&] { p.windows.entry([&] { services::showMessage(p.game, {U"ひとこと"}); }); });
  steps.push_back(note("textw"));
  steps.push_back([] { press(Qt::Key_Return); });
  steps.push_back([&] {
    p.game.foodBag = {0, 1, 2, 0, 0, 0, 0, 0, 0};
    p.windows.entry([&] { belongings::foodCommand(p.game); });
  });
  steps.push_back(note("itemw"));
  steps.push_back([] { press(Qt::Key_Escape); });
  steps.push_back([&] {
    p.game.heroGold = 500;
    p.windows.entry([&] { events::visitStore(p.game); });
  });
  steps.push_back(note("convw"));
  steps.push_back([&] { p.widget(*p.topForm(), "Command1")->setFocus(); });
  steps.push_back([] { press(Qt::Key_Return); });  // はい
  steps.push_back(note("convw goods"));
  steps.push_back([] { press(Qt::Key_Escape); });
  steps.push_back([&] { p.windows.entry([&] { events::crestCommand(p.game); }); });
  steps.push_back(note("monw"));
  steps.push_back([] { press(Qt::Key_Escape); });
  steps.push_back([&] {
    battle::Deadw deadw(p.game);
    p.windows.entry([&] { p.game.windows.runModal(deadw); });
  });
  steps.push_back(note("deadw"));
  steps.push_back([] { press(Qt::Key_Escape); });
  steps.push_back([&] {
    services::Clickw clickw(p.game);
    p.windows.entry([&] { p.game.windows.runModal(clickw); });
  });
  steps.push_back(note("clickw"));
  steps.push_back([] { press(Qt::Key_Escape); });
  steps.push_back([&] { p.windows.entry([&] { services::quitCommand(p.game); }); });
  steps.push_back(note("endw"));
  steps.push_back([] { press(Qt::Key_Escape); });
  steps.push_back([&] {
    p.game.map.mapMonsters[1] = 1;
    p.windows.entry([&] {
      battle::loadMonsterFile(p.game, 1);
      p.game.monsterSlot = 1;
      p.game.problemSet = 1;
      p.game.heroHp = 999;
      battle::openFight(p.game);
    });
  });
  steps.push_back(note("pracw"));
  steps.push_back([&] { p.end(); });
  Player player(std::move(steps));
  p.run();
  ASSERT_EQ(seen.size(), 12u);
  for (auto& [window, reach] : seen) {
    std::set<std::string> stops(reach.stops.begin(), reach.stops.end());
    std::set<std::string> missed;
    for (const auto& c : reach.controls)
      if (!stops.count(c)) missed.insert(c);
    EXPECT_EQ(joined(missed), "") << window << ": Tab passes over these; it stops at "
                                  << joined(reach.stops);
    EXPECT_FALSE(stops.count(reach.window)) << window << ": Tab stops at the bare window";
    EXPECT_EQ(joined(reach.unseenFocus), "") << window << ": the focus does not show here";
  }
  // The store's goods once the player has said はい.
  EXPECT_TRUE(seen["convw goods"].controls.count("List1"));
}

// The title screen's choices from the keyboard alone: Tab to the level and Space, Tab to the
// problem count and the arrows, then the slot, the name and the confirmation.
TEST(KeyboardReachTest, TheTitleScreenIsChosenFromTheKeyboardAlone) {
  testing_support::RealGame p;
  auto tabTo = [](const char* control) {
    for (int k = 0; k < 20 && testing_support::focusName() != control; ++k) press(Qt::Key_Tab);
  };
  Steps steps{[&] { p.widget("List1")->setFocus(); },
              [&] { tabTo("Option2"); },
              [] { press(Qt::Key_Space); },
              [&] { tabTo("HScroll1"); },
              [] { press(Qt::Key_Right); },
              [] { press(Qt::Key_Right); },
              [&] { tabTo("List1"); }};
  for (auto& s : p.beginAdventure()) steps.push_back(s);
  steps.push_back([&] { p.end(); });
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(p.game.encounterSteps, 5 + 2 * (10 - 7));
  EXPECT_EQ(p.game.monDir, p.install.appDir() + "MON12/");  // 中級
}

}  // namespace
