// What one key of the formula routine costs: a plain glyph, and the keys that draw a part again.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>

#include "base/picture.h"
#include "base/text.h"
#include "formula/formula_input.h"

namespace {

using base::Text;
using Clock = std::chrono::steady_clock;

struct Bench {
  Bench() : strip(303, 19, 0) {
    for (int g = 0; g <= 36; ++g) strip.fillRect(8 * g + 1, 1, 8 * g + 6, 14, 0xFFFFFF);
    for (int g = 0; g < 41; ++g) sheetX[g] = g;
  }
  formula::FormulaBoxes boxes() {
    return {&pracg1, &pracg2, &kaitouw, &strip, &sheetX, &sheetY, nullptr};
  }
  void type(const Text& keys) {
    for (char32_t k : keys) formula::formulaInput(state, boxes(), Text(1, k), 3);
  }
  // The time of one key, in seconds.
  double timeKey(char32_t key) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(formula::formulaInput(state, boxes(), Text(1, key), 3));
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

  base::Picture pracg1{369, 49}, pracg2{369, 81}, kaitouw{281, 89};
  base::Picture strip;
  std::array<std::int32_t, 41> sheetX{}, sheetY{};
  formula::FormulaState state;
};

// A digit: one glyph and the cursor. The formula starts afresh before the last column.
void plainKey(benchmark::State& s) {
  Bench b;
  b.type(U"\r");
  for (auto _ : s) {
    s.SetIterationTime(b.timeKey(U'7'));
    if (b.state.inputColumn == 26) b.type(U"\r");
  }
}
BENCHMARK(plainKey)->UseManualTime();

// The key that closes a fraction, after the given keys.
void closeFraction(benchmark::State& s, const char32_t* before) {
  Bench b;
  for (auto _ : s) {
    b.type(U"\r");
    b.type(before);
    s.SetIterationTime(b.timeKey(U'k'));
  }
}
BENCHMARK_CAPTURE(closeFraction, equalParts, U"x=k123k456")->UseManualTime();
BENCHMARK_CAPTURE(closeFraction, centredNumerator, U"x=k12345k6")->UseManualTime();
BENCHMARK_CAPTURE(closeFraction, centredDenominator, U"x=k6k12345")->UseManualTime();

// The backspace that opens a fraction again and puts its centred denominator back.
void reopenFraction(benchmark::State& s) {
  Bench b;
  for (auto _ : s) {
    b.type(U"\r");
    b.type(U"x=k6k12345k");
    s.SetIterationTime(b.timeKey(U'\b'));
  }
}
BENCHMARK(reopenFraction)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
