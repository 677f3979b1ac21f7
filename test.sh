#!/usr/bin/env bash
# Sets up, builds and runs every test headless. ./test.sh --sanitize runs them under ASan+UBSan;
# ./test.sh --fuzz [SECONDS] runs every fuzz target that long (60 s unless told) and the soak.
set -euo pipefail
cd "$(dirname "$0")"
if [[ "${1:-}" == "--fuzz" ]]; then
  scripts/setup.sh --fuzz
  exec fuzz/run_fuzzers.sh "${2:-60}"
fi

build_dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRUKADORA_WERROR=ON)
ctest_options=()
if [[ "${1:-}" == "--sanitize" ]]; then
  scripts/setup.sh
  build_dir=build-sanitize
  options=(-DCMAKE_BUILD_TYPE=Debug -DMIRUKADORA_WERROR=ON -DMIRUKADORA_SANITIZE=ON)
  # The page's tests run in the plain mode; its build has no sanitizers.
  ctest_options=(-LE web)
else
  # The page too: its journeys in Chromium and the bot on the WebAssembly core test this site.
  scripts/setup.sh --web
  scripts/build_web.sh
  export MIRUKADORA_WEB_SITE="$PWD/build-web/site"
  # The whole game in WebKit takes a quarter of an hour: run it with ctest -L long.
  ctest_options=(-LE long)
fi

# The record store and the statements' validator the records' tests start, from the lockfile, once
# before the tests (two tests installing them at the same time would break each other's copy).
(cd tests/xapi && npm ci --no-audit --no-fund --silent)

cmake -S . -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" "${ctest_options[@]}"
