#!/usr/bin/env bash
# Builds the page and the walk's program, then measures the page in Debian's Chromium
# (bench/web/bench.js): the first visit's bytes, the start-up against a bare page, a step, memory.
#   bench/web/run.sh [DESKTOP_BUILD] [bench.js options, e.g. --pairs 11 --steps 40]
# With a desktop build (one that has bench/window_bench), the page's step is set against the
# desktop's in the same run. Benchmarks measure, they never pass or fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The builds say nothing unless they fail.
quietly() { "$@" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }; }
desktop=()
if [[ $# -gt 0 && $1 != --* ]]; then
  desktop=(--desktop "$(cd "$1" && pwd)")
  shift
  quietly cmake --build "${desktop[1]}" --target window_bench
fi
quietly "$root/scripts/build_web.sh"
quietly env NODE_PATH=/usr/share/nodejs cmake --build "$root/build-web" --target mirukadora-walk
node "$root/bench/web/bench.js" --site "$root/build-web/site" --walk "$root/build-web/bench-web" \
  "${desktop[@]}" "$@"
