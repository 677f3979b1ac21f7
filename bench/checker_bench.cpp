// What the teacher's checker costs: one answer typed into the formula routine, and the three
// shipped monster folders checked whole, as `mirukadora-check data/MON11 data/MON12 data/MON13`
// checks them (without printing). The last line sets that time beside the one before the checker
// kept its formula boxes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "checker/file_check.h"
#include "checker/folder_check.h"
#include "checker/keypad_check.h"

namespace {

void BM_TypeOneAnswer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(checker::typeCode(U"x=k3k-2k,r5r", 3));
}
BENCHMARK(BM_TypeOneAnswer)->Unit(benchmark::kMicrosecond);

void BM_CheckTheShippedFolders(benchmark::State& state) {
  const std::filesystem::path data = MIRUKADORA_SOURCE_DIR "/data";
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"MON11", "MON12", "MON13"})
    for (const auto& file : checker::monsterFiles(data / folder)) files.push_back(file);
  std::size_t problems = 0;
  for (auto _ : state) {
    problems = 0;
    for (const auto& report : checker::checkFiles(files)) problems += report.problems.size();
  }
  state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_CheckTheShippedFolders)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps the folders' time (the median when repeated), in ms.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_name.function_name == "BM_CheckTheShippedFolders" &&
          (run.run_type == Run::RT_Iteration || median))
        folders = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double folders = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Before, each typed code made and freed its boxes: 0.54 s for the three folders.
  if (reporter.folders > 0)
    std::printf("shipped folders %.2f s (before 0.54 s)\n", reporter.folders / 1000);
  return 0;
}
