// A step as the player sees it: the game in its real Qt windows (offscreen unless told), two
// steps an iteration with every frame painted, the pauses of the hero's slide left out; beside it
// the floor, a bare Qt window painting the same frames of the hero's two squares from pixels copied
// by memcpy. The last line is the ratio of the two, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "base/clock.h"
#include "first_field.h"
#include "services/save_files.h"
#include "shell/adventure.h"
#include "shell/session.h"
#include "support/install.h"
#include "support/recording_mixer.h"
#include "ui/qt_windows.h"
#include "world/rpgw.h"

namespace {

struct OnScreen {
  OnScreen() {
    bench::startOnTheFirstField(windows, game, 30000);
    settle();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  void step(const char* pad) {
    windows.entry([&] { game.rpgw->userClick(pad); });
  }

  testing_support::TempInstall install;
  ui::QtWindows windows{ui::QtWindows::Options{install.appDir(), false, true}};
  base::SystemClock clock;
  base::SystemRandom random;
  testing_support::RecordingMixer mixer;
  shell::Session game{windows, clock, random, mixer};
};

void BM_TwoStepsOnScreen(benchmark::State& state) {
  OnScreen s;
  for (auto _ : state) {
    s.step("button1");
    s.settle();
    s.step("button2");
    s.settle();
    if (s.mixer.calls.size() > 1000) s.mixer.calls.clear();
    // However long the run, no monster comes: a battle would wait for a player.
    s.game.stepCount = 0;
  }
  if (s.game.mapNo != 1) state.SkipWithError("the walk left the map");
}
BENCHMARK(BM_TwoStepsOnScreen)->Unit(benchmark::kMicrosecond);

// The floor: the title screen's size of window, with a box of the field map's size that paints its
// own pixels where they changed, as the game's picture boxes do, and the same frames a step
// paints: the four of the slide over the hero's two squares, narrowing as the hero leaves the
// first, then the square left behind.
class BareMap : public QWidget {
 public:
  explicit BareMap(QWidget* parent)
      : QWidget(parent),
        pixels_(641, 385, QImage::Format_RGB32),
        sheet_(64, 64, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, 641, 385);
    pixels_.fill(0x000080);
    sheet_.fill(0x208020);
  }
  // One frame: w × 32 pixels at (x, y) copied in and painted now.
  void frame(int x, int y, int w) {
    for (int row = 0; row < 32; ++row) {
      std::memcpy(pixels_.scanLine(y + row) + 4 * x, sheet_.constScanLine(row), 4 * w);
    }
    repaint(x, y, w, 32);
  }
  void step(int from, int to) {
    const int left = std::min(from, to);
    for (int w : {56, 48, 40, 32}) frame(from < to ? to - w + 32 : left, 288, w);
    frame(from, 288, 32);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(event->rect(), pixels_, event->rect());
  }

 private:
  QImage pixels_;
  QImage sheet_;
};

void BM_TwoStepsBareWindow(benchmark::State& state) {
  QWidget window;
  window.setFixedSize(640, 460);
  auto* map = new BareMap(&window);
  window.show();
  OnScreen::settle();
  for (auto _ : state) {
    map->step(288, 256);
    OnScreen::settle();
    map->step(256, 288);
    OnScreen::settle();
  }
}
BENCHMARK(BM_TwoStepsBareWindow)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps each benchmark's CPU time (the median when repeated).
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median)
        microseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> microseconds;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto& t = reporter.microseconds;
  if (t.count("BM_TwoStepsOnScreen") && t.count("BM_TwoStepsBareWindow")) {
    const double game = t.at("BM_TwoStepsOnScreen"), bare = t.at("BM_TwoStepsBareWindow");
    // Before the windows set again only the controls that changed: 299 µs against 21 µs.
    std::printf("window ratio %.2f (game %.0f us, bare %.0f us; before 14.5, 299 us / 21 us)\n",
                game / bare, game, bare);
  }
  return 0;
}
