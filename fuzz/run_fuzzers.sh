#!/usr/bin/env bash
# The fuzz mode of test.sh: builds every fuzz target with clang into build-fuzz/, runs them all at
# once for SECONDS each, then the battle soak and hundreds of kills during saves from the plain build.
# Fails on any crash, leak or hang; a finding's input is kept under build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
  echo "usage: ./test.sh --fuzz [SECONDS]" >&2
  exit 2
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
flags+=" -D_GLIBCXX_ASSERTIONS -fsanitize-coverage-ignorelist=$PWD/fuzz/coverage_ignore.txt"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIRUKADORA_WERROR=ON -DMIRUKADORA_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz --target fuzz_all

targets=()
for program in build-fuzz/fuzz/fuzz_*; do targets+=("${program##*/fuzz_}"); done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
# The game enters its own program directory at start-up, so every path the fuzzer is given is whole.
top="$PWD"
runs="$top/build-fuzz/runs"
rm -rf "$runs"
mkdir -p "$runs"
pids=()
# A run stopped half way takes its fuzzers with it.
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
for t in "${targets[@]}"; do
  # The kept corpus seeds the run; what the run adds stays in build-fuzz/, not in the repository.
  mkdir -p "$runs/$t/corpus" "$top/build-fuzz/findings/$t"
  seeds=()
  for folder in corpus reproducers; do
    [[ -d $top/fuzz/$folder/$t ]] && seeds+=("$top/fuzz/$folder/$t")
  done
  (cd "$runs/$t" && exec "$top/build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=25 \
    -rss_limit_mb=2048 -dict="$top/fuzz/data.dict" -print_final_stats=1 -artifact_prefix="$top/build-fuzz/findings/$t/" \
    "$runs/$t/corpus" "${seeds[@]}") >"$runs/$t/log" 2>&1 &
  pids+=($!)
done

failed=0
for k in "${!targets[@]}"; do
  t="${targets[$k]}"
  status=0
  wait "${pids[$k]}" || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/$t/log" | tail -1)
  if ((status == 0)); then
    printf '%-14s %10s executions, no finding\n' "$t" "${executions:-?}"
  else
    failed=1
    printf '%-14s %10s executions, FINDING (exit %d):\n' "$t" "${executions:-?}" "$status"
    # A summary from the log; a short read of it is no failure of the script.
    {
      grep -E -A1 '^finding: ' "$runs/$t/log" | head -n 2 | sed 's/^/    /'
      grep -E 'runtime error|Assertion|ERROR: (AddressSanitizer|LeakSanitizer)|Test unit written' \
        "$runs/$t/log" | head -n 3 | sed 's/^/    /'
      grep -E '^    #[0-9]+ .* in (base|shell|field|events|belongings|battle|formula|sound)::' \
        "$runs/$t/log" | head -n 6 | sed -E 's/^ +#[0-9]+ 0x[0-9a-f]+ in /      at /'
    } || true
  fi
done

# The soak measures the program's own memory, so it runs from the plain build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRUKADORA_WERROR=ON >/dev/null
cmake --build build --target soak_battles mirukadora_tests
(cd build && ./fuzz/soak_battles) || failed=1
# Hundreds of kills in the middle of a save: every slot reads back as the old pair or the new one.
MIRUKADORA_SAVE_KILLS=500 build/tests/mirukadora_tests --gtest_filter='SaveKill*' --gtest_brief=1 ||
  failed=1

if ((failed)); then
  echo "fuzzing found faults: the logs are in $runs/<target>/log, the inputs in build-fuzz/findings/"
  exit 1
fi
