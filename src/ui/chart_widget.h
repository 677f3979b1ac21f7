// A chart control drawn with Qt Charts: bars, or a line through points, one for each label.
#pragma once

#include <QtCharts/QChartView>

#include "base/form.h"

namespace ui {

// The chart of a control's figures, titled with its caption.
QChart* buildChart(const base::Chart& figures, const base::Text& title, const base::Font& font);

class ChartWidget : public QChartView {
  Q_OBJECT
 public:
  ChartWidget(const base::Control& control, QWidget* parent);
  // Builds the chart again when the figures changed.
  void refresh();

 private:
  const base::Control& control_;
  std::vector<base::Text> labels_;
  std::vector<double> values_;
  base::Text title_;
};

}  // namespace ui
