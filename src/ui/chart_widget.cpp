#include "ui/chart_widget.h"

#include <QFontMetrics>
#include <QPen>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/picture_widget.h"

namespace ui {

namespace {

QString qtText(const base::Text& text) {
  return QString::fromStdU32String(text);
}

}  // namespace

QChart* buildChart(const base::Chart& figures, const base::Text& title, const base::Font& font) {
  auto* chart = new QChart();
  chart->setTitle(qtText(title));
  QFont titleFont = qtFont(font);
  titleFont.setBold(true);
  chart->setTitleFont(titleFont);
  chart->legend()->hide();
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setBackgroundRoundness(0);

  QStringList labels;
  for (const auto& l : figures.labels) labels << qtText(l);
  auto* xAxis = new QBarCategoryAxis();
  xAxis->append(labels.isEmpty() ? QStringList{QString()} : labels);
  xAxis->setLabelsFont(qtFont(font));
  chart->addAxis(xAxis, Qt::AlignBottom);

  double top = 0;
  for (double v : figures.values) top = std::max(top, v);
  auto* yAxis = new QValueAxis();
  // At least 0 to 5, so that small figures still get whole steps rather than 0, 0.2, 0.4 shown as
  // 0, 0, 0.
  yAxis->setRange(0, std::max(5.0, std::ceil(top * 1.1)));
  // Whole numbers at round steps: a child reads 0, 5, 10, 15 more easily than 0, 6.7, 13.3.
  yAxis->applyNiceNumbers();
  yAxis->setLabelFormat("%d");
  yAxis->setTitleText(qtText(figures.valueTitle));
  yAxis->setLabelsFont(qtFont(font));
  yAxis->setTitleFont(qtFont(font));
  chart->addAxis(yAxis, Qt::AlignLeft);

  if (figures.bars) {
    auto* set = new QBarSet(qtText(figures.valueTitle));
    for (double v : figures.values) *set << v;
    set->setColor(QColor(0x3c, 0x8c, 0xdc));
    auto* series = new QBarSeries();
    series->append(set);
    chart->addSeries(series);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
  } else {
    // A category axis places point k at k.
    auto* series = new QLineSeries();
    series->setName(qtText(figures.valueTitle));
    for (std::size_t k = 0; k < figures.values.size(); ++k)
      series->append(static_cast<double>(k), figures.values[k]);
    // Each day a dot half as high as the labels: one day alone has no line to see.
    series->setPointsVisible(true);
    series->setMarkerSize(QFontMetrics(qtFont(font)).height() * 0.5);
    QPen pen(QColor(0xe0, 0x70, 0x20));
    pen.setWidthF(std::max(2.0, QFontMetrics(qtFont(font)).height() / 6.0));
    series->setPen(pen);
    chart->addSeries(series);
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
  }
  return chart;
}

ChartWidget::ChartWidget(const base::Control& control, QWidget* parent)
    : QChartView(parent), control_(control) {
  setRenderHint(QPainter::Antialiasing);
  refresh();
}

void ChartWidget::refresh() {
  const base::Chart& c = control_.chart;
  if (chart() && c.labels == labels_ && c.values == values_ && control_.caption == title_ &&
      !chart()->series().isEmpty())
    return;
  labels_ = c.labels;
  values_ = c.values;
  title_ = control_.caption;
  QChart* old = chart();
  setChart(buildChart(c, control_.caption, control_.font));
  // The view owned the chart it showed; a default one it made itself it deletes on its own.
  if (old && old->parent() == nullptr) delete old;
}

}  // namespace ui
