// What the teacher's checker costs: one answer typed into the formula routine, and the three
// shipped monster folders checked whole, as `mirukadora-check data/MON11 data/MON12 data/MON13`
// checks them (without printing).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "checker/file_check.h"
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
    for (const auto& file : files) problems += checker::checkFile(file).problems.size();
  }
  state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_CheckTheShippedFolders)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
