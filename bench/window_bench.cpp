// A step as the player sees it: the game in its real Qt windows (offscreen unless told), two
// steps an iteration with every frame painted, the pauses of the hero's slide left out.
#include <benchmark/benchmark.h>

#include <QApplication>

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
  }
  if (s.game.mapNo != 1) state.SkipWithError("the walk left the map");
}
BENCHMARK(BM_TwoStepsOnScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
