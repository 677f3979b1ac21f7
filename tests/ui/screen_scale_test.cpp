// The game at 1× and at 2×: the window at 2× is the window at 1× doubled, control by control, the
// art is shown crisp (each pixel a square of screen pixels), the texts at twice their size; the
// player changes the size from the keyboard while playing, and the first start fits the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <map>

#include "ui/form_window.h"
#include "ui/picture_widget.h"
#include "ui/qt_windows.h"
#include "ui/real_game.h"
#include "ui/screen_scale.h"
#include "world/rpgw.h"

namespace {

using testing_support::Player;
using testing_support::press;
using testing_support::Steps;

// What a screenshot of the main window shows, control by control.
struct Seen {
  QSize window;
  std::map<std::string, QRect> places;
  std::map<std::string, int> textPixels;  // the face's size in each button and label
  std::string blurred;                    // the first picture box pixel that is not its art's
};

// The first screen pixel of the picture box that is not the picture's pixel under it, scaled.
std::string firstBlur(ui::FormWindow& window, const base::Control& c, int scale) {
  QWidget* w = window.widgetOf(c.name);
  const base::Picture& p = c.picture;
  QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      if (x / scale >= p.width() || y / scale >= p.height()) continue;
      if ((shown.pixel(x, y) & 0xFFFFFF) != p.screenPixel(x / scale, y / scale))
        return c.name + " at " + std::to_string(x) + "," + std::to_string(y);
    }
  return "";
}

Seen look(testing_support::RealGame& p, const std::vector<std::string>& pictures) {
  Seen seen;
  auto& window = *p.windows.windowOf(*p.game.rpgw);
  seen.window = window.size();
  for (const auto& c : p.game.rpgw->controls()) {
    QWidget* w = window.widgetOf(c->name);
    if (!w || !w->isVisible()) continue;
    seen.places[c->name] = w->geometry();
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w))
      seen.textPixels[c->name] = w->font().pixelSize();
  }
  const int scale = ui::screenScale();
  for (const auto& name : pictures) {
    std::string blur = firstBlur(window, (*p.game.rpgw)[name], scale);
    if (seen.blurred.empty()) seen.blurred = blur;
  }
  return seen;
}

struct ScreenScaleTest : ::testing::Test {
  ~ScreenScaleTest() override { ui::setScreenScale(1); }

  // The title screen and the field as the player sees them at the factor.
  std::pair<Seen, Seen> playAt(int factor) {
    ui::setScreenScale(factor);
    testing_support::RealGame p;
    std::pair<Seen, Seen> seen;
    Steps steps{[&] { seen.first = look(p, {"titleBanner"}); }};
    for (auto& s : p.beginAdventure()) steps.push_back(s);
    steps.push_back([&] {
      p.game.rpgw->timer("Timer1");  // the field stands still while it is looked at
      seen.second = look(p, {"mapw"});
      p.end();
    });
    Player player(std::move(steps));
    p.run();
    return seen;
  }
};

TEST_F(ScreenScaleTest, AtTwiceTheSizeEveryControlIsWhereItWasDoubledAndTheArtStaysCrisp) {
  auto [title1, field1] = playAt(1);
  auto [title2, field2] = playAt(2);
  for (auto* pair : {&title1, &field1}) {
    const Seen& once = *pair;
    const Seen& twice = pair == &title1 ? title2 : field2;
    EXPECT_EQ(twice.window, once.window * 2);
    ASSERT_EQ(twice.places.size(), once.places.size());
    for (const auto& [name, place] : once.places) {
      EXPECT_EQ(twice.places.at(name), QRect(place.topLeft() * 2, place.size() * 2)) << name;
    }
    for (const auto& [name, pixels] : once.textPixels) {
      // A text narrowed to fit may take a pixel less than twice; never its 1× size.
      EXPECT_NEAR(twice.textPixels.at(name), 2 * pixels, 1) << name;
    }
    EXPECT_EQ(once.blurred, "");
    EXPECT_EQ(twice.blurred, "");
  }
}

// How much ink the left button of the title screen's scroll bar holds, its arrow and its edges:
// each pixel counts as dark as it is, so that a smoothed arrow weighs what a sharp one does.
int arrowPixels(int factor) {
  ui::setScreenScale(factor);
  testing_support::RealGame p;
  int dark = 0;
  Steps steps{[&] {
    const QImage bar = p.widget("HScroll1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int side = bar.height();  // the button is square
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) dark += 255 - qGray(bar.pixel(x, y));
    p.end();
  }};
  Player player(std::move(steps));
  p.run();
  return dark;
}

// The desktop's style draws a scroll bar's arrows at one size; at 2× they must grow with the
// buttons around them, about four times the ink.
TEST_F(ScreenScaleTest, AScrollBarsArrowsGrowWithItsButtons) {
  const int once = arrowPixels(1), twice = arrowPixels(2);
  ASSERT_GT(once, 0);
  EXPECT_GE(twice, 3 * once) << "ink " << once << " at 1x, " << twice << " at 2x";
}

TEST_F(ScreenScaleTest, CtrlTwoDoublesTheWindowAtOnceAndTheChoiceIsKept) {
  testing_support::RealGame p;
  std::vector<int> kept;
  p.windows.onScaleChosen([&](int factor) { kept.push_back(factor); });
  QSize before, doubled, back;
  int rowBefore = -2, rowAfter = -3;
  Steps steps{[&] {
                before = p.windows.windowOf(*p.game.rpgw)->size();
                p.widget("List1")->setFocus();
              },
              [&] { rowBefore = (*p.game.rpgw)["List1"].listIndex; },
              [] { press(Qt::Key_2, Qt::ControlModifier); },
              [&] { doubled = p.windows.windowOf(*p.game.rpgw)->size(); },
              [] { press(Qt::Key_1, Qt::ControlModifier); },
              [&] {
                back = p.windows.windowOf(*p.game.rpgw)->size();
                rowAfter = (*p.game.rpgw)["List1"].listIndex;
                p.end();
              }};
  Player player(std::move(steps));
  p.run();
  EXPECT_EQ(doubled, before * 2);
  EXPECT_EQ(back, before);
  EXPECT_EQ(kept, (std::vector<int>{2, 1}));
  EXPECT_EQ(rowAfter, rowBefore);  // the keys went to no control: the slot list did not move
}

// F11 shows the game on the whole screen at the largest size that fits it, in the middle and black
// around; F11 again gives the window back as it was.
TEST_F(ScreenScaleTest, FElevenShowsTheGameOnTheWholeScreenAndBack) {
  testing_support::RealGame p;
  QSize before, whole, after;
  QRect listBefore, listWhole;
  QRgb corner = 0;
  int scaleWhole = 0;
  Steps steps{[&] {
                auto* w = p.windows.windowOf(*p.game.rpgw);
                before = w->size();
                listBefore = p.widget("List1")->geometry();
                p.widget("List1")->setFocus();
              },
              [] { press(Qt::Key_F11); },
              [&] {
                auto* w = p.windows.windowOf(*p.game.rpgw);
                whole = w->size();
                scaleWhole = ui::screenScale();
                listWhole = p.widget("List1")->geometry();
                corner = w->grab(QRect(0, 0, 4, 4)).toImage().pixel(1, 1);
              },
              [] { press(Qt::Key_F11); },
              [&] {
                after = p.windows.windowOf(*p.game.rpgw)->size();
                p.end();
              }};
  Player player(std::move(steps));
  p.run();
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const int fits = ui::fittingScale(before, QSize(0, 0), screen);
  if (screen.height() >= 920) {
    EXPECT_GE(fits, 2) << "a screen where 2× fits";
  }
  EXPECT_EQ(whole, screen);
  EXPECT_EQ(scaleWhole, fits);
  const QPoint origin((screen.width() - before.width() * fits) / 2,
                      (screen.height() - before.height() * fits) / 2);
  EXPECT_EQ(listWhole, QRect(listBefore.topLeft() * fits + origin, listBefore.size() * fits));
  EXPECT_EQ(corner & 0xFFFFFF, 0u) << "black around the game";
  EXPECT_EQ(after, before);
  EXPECT_EQ(ui::screenScale(), 1);
}

// A message box shown before or beside the game's windows (the second copy's, a broken data
// file's) is drawn at the game's size.
TEST_F(ScreenScaleTest, AMessageBoxIsDrawnAtTheGamesSize) {
  ui::setScreenScale(1);
  const int once = ui::messageBoxFont().pixelSize();
  ui::setScreenScale(2);
  EXPECT_EQ(ui::messageBoxFont().pixelSize(), 2 * once);
  EXPECT_GE(once, 12);
}

TEST(FittingScaleTest, TheFirstStartTakesTheLargestSizeThatFits) {
  const QSize window(640, 460), frame(16, 48);
  struct Case {
    QSize screen;
    int factor;
  } cases[] = {
      {{800, 600}, 1},   {{1366, 768}, 1},  {{1296, 968}, 2},  {{1295, 968}, 1},  {{1920, 1080}, 2},
      {{2560, 1440}, 3}, {{3840, 2160}, 4}, {{2575, 1888}, 3}, {{2576, 1888}, 4}, {{400, 300}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::fittingScale(window, frame, c.screen), c.factor)
        << c.screen.width() << "x" << c.screen.height();
  }
}

// A factor asked for (on the command line, or kept from last time) that does not fit is lowered to
// the largest that does: 3× on a 1920×1200 screen would open 1920×1380, its bottom off the screen.
TEST(FittingScaleTest, AFactorAskedForThatDoesNotFitIsLowered) {
  const QSize window(640, 460), frame(16, 48), screen(1920, 1200 - 40);
  struct Case {
    int asked, shown;
  } cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {0, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(ui::fittedScale(c.asked, window, frame, screen), c.shown) << c.asked;
  EXPECT_EQ(ui::fittedScale(4, window, frame, QSize(3840, 2160 - 40)), 4);
}

}  // namespace
