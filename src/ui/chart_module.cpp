// The module's border: the chart widgets, drawn in the fonts of the binder that loaded them.
#include "ui/chart_module.h"
#include "ui/chart_widget.h"
#include "ui/picture_widget.h"

namespace ui {

namespace {

QFont (*hostFont)(const base::Font&) = nullptr;

}  // namespace

// The charts' texts are set as every other control's, at the screen scale of the game.
QFont qtFont(const base::Font& font) {
  return hostFont(font);
}

}  // namespace ui

extern "C" __attribute__((visibility("default"))) ui::ChartFunctions mirukadora_chart_functions(
    QFont (*font)(const base::Font&)) {
  ui::hostFont = font;
  return {[](const base::Control& control, QWidget* parent) -> QWidget* {
            return new ui::ChartWidget(control, parent);
          },
          [](QWidget* chart) { static_cast<ui::ChartWidget*>(chart)->refresh(); }};
}
