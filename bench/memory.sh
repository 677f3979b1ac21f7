#!/usr/bin/env bash
# Peak memory of the game after a walk of ten maps and five battles in its real windows
# (bench/memory_walk.cpp) against the bare program of bench/bare, both under Qt's offscreen
# platform with SDL's dummy sound driver.
#   bench/memory.sh [BUILD_DIR] [RUNS]      (defaults: build, 5 runs of each)
# The two programs run in turn. Prints the medians with their min-max, then one line, with the
# figure of before the maths and charts were loaded at first use and the game held one face:
#   memory ratio R (min-max) (before: 1.50)
# For what grows on the way, run <build>/bench/memory_walk --trace.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
runs="${2:-5}"
cmake --build "$build" --target memory_walk bare_title >/dev/null
walk="$build/bench/memory_walk"
bare="$build/bench/bare_title"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run's peak resident memory in KiB; a walk that fails stops the measurement.
peak() {
  /usr/bin/time -f %M -o "$work/rss" "$@" >"$work/out" 2>&1 || {
    cat "$work/out" >&2
    exit 1
  }
  tail -n 1 "$work/rss"
}

: >"$work/runs"
for ((i = 0; i < runs; i++)); do
  echo "$(peak "$walk") $(peak "$bare")" >>"$work/runs"
done

awk '
  function median(a, n,   s, i, j, t) {
    for (i = 1; i <= n; i++) s[i] = a[i]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && s[j - 1] > s[j]; j--) { t = s[j]; s[j] = s[j - 1]; s[j - 1] = t }
    lo = s[1]; hi = s[n]
    return n % 2 ? s[(n + 1) / 2] : (s[n / 2] + s[n / 2 + 1]) / 2
  }
  { n++; gm[n] = $1 / 1024; bm[n] = $2 / 1024; r[n] = gm[n] / bm[n] }
  END {
    m = median(gm, n); printf "game after 10 maps and 5 battles: peak memory %5.1f MiB (%.1f-%.1f)\n", m, lo, hi
    m = median(bm, n); printf "bare program:                     peak memory %5.1f MiB (%.1f-%.1f)\n", m, lo, hi
    m = median(r, n); printf "%d runs of each\nmemory ratio %.2f (%.2f-%.2f) (before: 1.50)\n", n, m, lo, hi
  }' "$work/runs"
