// The chart controls (the 成績 window's) come from Qt Charts, which the game loads with them the
// first time a window with a chart opens, as the module mirukadora-charts.so beside the program;
// the tests link them in. The rest of the binder knows a chart widget only as a widget.
#pragma once

#include <QFont>
#include <QWidget>

#include "base/form.h"

namespace ui {

struct ChartFunctions {
  QWidget* (*make)(const base::Control& control, QWidget* parent) = nullptr;
  void (*refresh)(QWidget* chart) = nullptr;  // builds the chart again when the figures changed
};
// The module's one name: given the binder's own fonts, it answers its functions.
using ChartEntry = ChartFunctions (*)(QFont (*font)(const base::Font&));
inline constexpr char chartModuleFile[] = "mirukadora-charts.so";
inline constexpr char chartModuleEntry[] = "mirukadora_chart_functions";

// Linked in, the charts say so before main(); no module is loaded then.
void linkCharts(const ChartFunctions& functions);

// Throws std::runtime_error naming the module when it cannot be loaded.
QWidget* makeChartWidget(const base::Control& control, QWidget* parent);
void refreshChartWidget(QWidget* chart);

}  // namespace ui
