// The chart widgets linked into a program: the binder makes them directly.
#include "ui/chart_module.h"
#include "ui/chart_widget.h"

namespace {

const bool linked =
    (ui::linkCharts({[](const base::Control& control, QWidget* parent) -> QWidget* {
                       return new ui::ChartWidget(control, parent);
                     },
                     [](QWidget* chart) { static_cast<ui::ChartWidget*>(chart)->refresh(); }}),
     true);

}  // namespace
