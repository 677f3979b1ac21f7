#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, then the start-up and memory comparisons, and
# the page's benchmarks when the page has been built.
#   bench/run.sh [BUILD_DIR]      (default: build-release, configured here when missing)
# Benchmarks measure, they never pass or fail: read the figures, on a quiet machine if you can.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-release}"
[[ -f "$build/CMakeCache.txt" ]] || cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target field_bench formula_bench checker_bench window_bench sound_bench memory_walk mirukadora bare_title >/dev/null
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
for bench in field_bench formula_bench checker_bench window_bench sound_bench; do
  echo "== $bench"
  # Medians of several repetitions: the machines these run on are shared and noisy.
  "$build/bench/$bench" --benchmark_min_time=0.3 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | grep -v -e _mean -e _cv
done
echo "== start-up"
"$here/bench/startup.sh" "$build" 15
echo "== memory after a walk"
"$here/bench/memory.sh" "$build" 5
if [[ -f "$here/build-web/CMakeCache.txt" ]]; then
  echo "== the page"
  "$here/bench/web/run.sh" "$build"
fi
