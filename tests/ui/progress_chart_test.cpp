// The 成績 window's charts as Qt Charts draws them, offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <cstdlib>

#include "services/seisekiw.h"
#include "ui/chart_widget.h"
#include "ui/form_window.h"

namespace {

// Checks how the study log reaches the screen: made-up log rows go through progressOf, the figures
// go into a Seisekiw form, and a FormWindow turns that form into Qt charts and lists, which the
// tests find by object name. The rows differ only in time, verdict, attempt and seconds, so they
// all count towards one monster.
services::LogRow answer(const char* when, services::LogVerdict verdict, int attempt, int seconds) {
  services::LogRow r;
  r.when = when;
  r.difficulty = 2;
  r.monster = 3;
  r.monsterName = "文字式";
  r.problemFile = "MON12/MON3.DAT";
  r.problem = 1;
  r.problemText = "次の式を計算しなさい。 2a+3a";
  r.typed = verdict == services::LogVerdict::right ? "5a" : "6a";
  r.verdict = verdict;
  r.attempt = attempt;
  r.seconds = seconds;
  return r;
}

TEST(ProgressChartTest, TheWindowDrawsItsTwoChartsFromTheFigures) {
  using V = services::LogVerdict;
  // The first day has two right answers and one unknown, the second day one right answer. That
  // gives bars of 2 and 1, and 2 April, which has no rows, gets no bar.
  const services::Progress p = services::progressOf({
      answer("2026-04-01 10:00:00", V::right, 1, 10),
      answer("2026-04-01 10:01:00", V::unknown, 1, 30),
      answer("2026-04-01 10:01:30", V::right, 2, 20),
      answer("2026-04-03 16:00:00", V::right, 1, 8),
  });
  services::Seisekiw form(U"たろう", p);
  // The window works on the form, so the form is declared first and outlives it. The callback runs
  // each call at once, since no game loop is needed.
  ui::FormWindow window(
      form, [](const std::function<void()>& call) { call(); }, false);
  window.show();

  auto* bars = window.findChild<QChartView*>("Chart1");
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->chart()->series().size(), 1);
  auto* barSeries = qobject_cast<QBarSeries*>(bars->chart()->series().front());
  ASSERT_NE(barSeries, nullptr);
  ASSERT_EQ(barSeries->barSets().size(), 1);
  const QBarSet* set = barSeries->barSets().front();
  ASSERT_EQ(set->count(), 2);
  EXPECT_EQ(set->at(0), 2);
  EXPECT_EQ(set->at(1), 1);
  EXPECT_EQ(bars->chart()->title(), QString::fromUtf8("日ごとの正解の数"));

  auto* line = window.findChild<QChartView*>("Chart2");
  ASSERT_NE(line, nullptr);
  auto* points = qobject_cast<QLineSeries*>(line->chart()->series().front());
  ASSERT_NE(points, nullptr);
  // One point for each day with answers, at the mean seconds: (10 + 30 + 20) / 3 = 20, then 8 / 1
  // = 8. The unknown answer counts here although it adds nothing to the bars.
  ASSERT_EQ(points->count(), 2);
  EXPECT_EQ(points->at(0).y(), 20);  // 60 seconds over three typed answers
  EXPECT_EQ(points->at(1).y(), 8);

  // The charts draw, and the lists lie where the window puts them.
  EXPECT_FALSE(window.grab().isNull());
  auto* monsters = window.findChild<QListWidget*>("List1");
  ASSERT_NE(monsters, nullptr);
  // The 2/3 matches the rows with attempt 1: three of them, two right, and 66.7 rounds to 67.
  // Counting the second attempt as well would give 3/4.
  EXPECT_EQ(monsters->item(0)->text(), QString::fromUtf8("3 文字式　2/3回（67％）"));
  EXPECT_FALSE(monsters->geometry().intersects(bars->geometry()));
}

// Without rows the series and its bar set still exist and only the values are missing, so front()
// is valid and the count is 0.
TEST(ProgressChartTest, AnEmptyLogDrawsEmptyChartsWithoutError) {
  services::Seisekiw form(U"はなこ", services::progressOf({}));
  ui::FormWindow window(
      form, [](const std::function<void()>& call) { call(); }, false);
  window.show();
  auto* bars = window.findChild<QChartView*>("Chart1");
  ASSERT_NE(bars, nullptr);
  auto* series = qobject_cast<QBarSeries*>(bars->chart()->series().front());
  ASSERT_NE(series, nullptr);
  EXPECT_EQ(series->barSets().front()->count(), 0);
  EXPECT_FALSE(window.grab().isNull());
}

// The screen pixels of a chart drawn in about the colour given.
int pixelsOf(QWidget* chart, QColor colour) {
  const QImage seen = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < seen.height(); ++y)
    for (int x = 0; x < seen.width(); ++x) {
      const QColor c = seen.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <
          40)
        ++count;
    }
  return count;
}

// A pupil who played on one day only sees that day in both charts: a bar and a point as large
// as a finger's end, not a dot of a pixel.
TEST(ProgressChartTest, OneDayOfDataIsSeenInBothCharts) {
  using V = services::LogVerdict;
  services::Seisekiw form(U"たろう", services::progressOf({
                                         answer("2026-04-01 10:00:00", V::right, 1, 10),
                                     }));
  ui::FormWindow window(
      form, [](const std::function<void()>& call) { call(); }, false);
  window.show();
  if (getenv("DUMP")) window.grab().save("/tmp/seiseki_one_day.png");
  EXPECT_GE(pixelsOf(window.findChild<QChartView*>("Chart1"), QColor(0x3c, 0x8c, 0xdc)), 400);
  EXPECT_GE(pixelsOf(window.findChild<QChartView*>("Chart2"), QColor(0xe0, 0x70, 0x20)), 40);
}

}  // namespace
