#!/usr/bin/env bash
# Sets up, builds and runs every test headless. ./test.sh --sanitize runs them under ASan+UBSan;
# ./test.sh --fuzz [SECONDS] runs every fuzz target that long (60 s unless told) and the soak.
set -euo pipefail
cd "$(dirname "$0")"
if [[ "${1:-}" == "--fuzz" ]]; then
  scripts/setup.sh --fuzz
  exec fuzz/run_fuzzers.sh "${2:-60}"
fi
scripts/setup.sh

build_dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRUKADORA_WERROR=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
  build_dir=build-sanitize
  options=(-DCMAKE_BUILD_TYPE=Debug -DMIRUKADORA_WERROR=ON -DMIRUKADORA_SANITIZE=ON)
fi

cmake -S . -B "$build_dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build_dir"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
