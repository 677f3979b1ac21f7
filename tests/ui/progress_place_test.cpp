// The 成績 window opens beside the main window, where the game stays in sight, and on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "ui/qt_windows.h"
#include "ui/real_game.h"
#include "world/rpgw.h"

namespace {

using testing_support::Player;
using testing_support::press;
using testing_support::Steps;

TEST(ProgressPlaceTest, TheProgressWindowOpensBesideTheGameAndOnTheScreen) {
  testing_support::RealGame p;
  QRect game, progress;
  std::string opened;
  Steps steps = p.beginAdventure();
  steps.push_back([] { press(Qt::Key_R); });
  steps.push_back([&] {
    opened = p.top();
    game = p.windows.windowOf(*p.game.rpgw)->geometry();
    if (QWidget* w = testing_support::modalWindow()) progress = w->geometry();
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  ASSERT_EQ(opened, "seisekiw");
  EXPECT_GE(progress.left() - game.left(), game.width() / 5) << "not over the game";
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(progress)) << progress.x() << "," << progress.y();
}

}  // namespace
