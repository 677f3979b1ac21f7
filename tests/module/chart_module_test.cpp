// The 成績 window's charts, as the game has them: Qt Charts is loaded with the chart module the
// first time a window with a chart opens, not at start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <fstream>
#include <string>

#include "base/control_table.h"
#include "ui/qt_windows.h"

namespace {

bool loaded(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find(library) != std::string::npos) return true;
  return false;
}

TEST(ChartModuleTest, QtChartsIsLoadedWithTheFirstChartAndDrawsIt) {
  ui::QtWindows windows({"/tmp", false, true});
  base::Form plain("plain");
  plain.width = 3000;
  plain.height = 2000;
  plain.add(base::label("Label1", U"成績", 120, 120, 1800, 255));
  windows.showMain(plain);
  EXPECT_FALSE(loaded("libQt6Charts")) << "Qt Charts is loaded before any chart was shown";

  base::Form progress("progress");
  progress.width = 6000;
  progress.height = 4000;
  auto& chart = progress.add(
      base::makeControl(base::ControlKind::chart, "Chart1", U"正解", 120, 120, 4000, 3000));
  chart.chart.labels = {U"1/2"};
  chart.chart.values = {3};
  windows.showMain(progress);
  EXPECT_TRUE(loaded("mirukadora-charts.so"));
  EXPECT_TRUE(loaded("libQt6Charts"));
  QWidget* shown = windows.windowOf(progress)->widgetOf("Chart1");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->inherits("QChartView"));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
