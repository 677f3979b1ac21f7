#!/usr/bin/env bash
# Start-up and peak memory of the game to its title screen against a bare Qt window with
# SDL2_mixer (bench/bare), both under Qt's offscreen platform with SDL's dummy sound driver.
#   bench/startup.sh [BUILD_DIR] [PAIRS]      (defaults: build, 11 pairs)
# The two programs run in turn, pair after pair, so that a machine that speeds up or slows down
# weighs on both alike. Start-up is timed to the first idle after the first paint, as the player
# feels it: each program tells that moment on stderr (MIRUKADORA_REPORT_IDLE); the time to the
# process's end is shown beside it. The game measures how fast the machine counts for one second
# before the title shows (the pace of the hero's slide comes from it); that second is the same on
# every machine and is taken off the game's time. Prints the medians with their min-max, then one
# line, with the figures of before the maths and charts were loaded at first use:
#   startup ratio R1 (min-max) rss ratio R2 (min-max)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
pairs="${2:-11}"
((pairs >= 11)) || { echo "at least 11 pairs" >&2; exit 2; }
cmake --build "$build" --target mirukadora bare_title >/dev/null
game="$build/src/mirukadora"
bare="$build/bench/bare_title"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
calibration_ms=1000

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: its wall time to the first idle and to its end in µs, and its peak resident memory in KiB.
measure() {
  local start end idle
  start=$(date +%s%N)
  MIRUKADORA_REPORT_IDLE=1 /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>"$work/err"
  end=$(date +%s%N)
  idle=$(sed -n 's/^idle \([0-9]*\)$/\1/p' "$work/err" | head -n 1)
  [[ -n "$idle" ]] || { cat "$work/err" >&2; echo "$1 told no idle moment" >&2; exit 1; }
  echo "$(((idle - start) / 1000)) $(((end - start) / 1000)) $(tail -n 1 "$work/rss")"
}

"$game" --exit-at-title >/dev/null 2>&1  # warm the caches once for each
"$bare" >/dev/null 2>&1
: >"$work/runs"
for ((i = 0; i < pairs; i++)); do
  read -r gi ge gm < <(measure "$game" --exit-at-title)
  read -r bi be bm < <(measure "$bare")
  echo "$gi $gm $bi $bm $ge $be" >>"$work/runs"
done

awk -v cal="$calibration_ms" '
  function median(a, n,   s, i, j, t) {
    for (i = 1; i <= n; i++) s[i] = a[i]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && s[j - 1] > s[j]; j--) { t = s[j]; s[j] = s[j - 1]; s[j - 1] = t }
    lo = s[1]; hi = s[n]
    return n % 2 ? s[(n + 1) / 2] : (s[n / 2] + s[n / 2 + 1]) / 2
  }
  {
    n++
    gt[n] = $1 / 1000 - cal; gm[n] = $2 / 1024; bt[n] = $3 / 1000; bm[n] = $4 / 1024
    ge[n] = $5 / 1000 - cal; be[n] = $6 / 1000
    tr[n] = gt[n] / bt[n]; mr[n] = gm[n] / bm[n]; er[n] = ge[n] / be[n]
  }
  END {
    m = median(gt, n); printf "game  start-up %6.1f ms (%.1f-%.1f), ", m, lo, hi
    m = median(gm, n); printf "peak memory %5.1f MiB (%.1f-%.1f)\n", m, lo, hi
    m = median(bt, n); printf "bare  start-up %6.1f ms (%.1f-%.1f), ", m, lo, hi
    m = median(bm, n); printf "peak memory %5.1f MiB (%.1f-%.1f)\n", m, lo, hi
    m = median(ge, n); printf "to the end of the process: game %.1f ms, ", m
    m = median(be, n); printf "bare %.1f ms, ", m
    m = median(er, n); printf "ratio %.2f\n", m
    printf "%d pairs, the calibration second left out of the game'"'"'s time\n", n
    m = median(tr, n); printf "startup ratio %.2f (%.2f-%.2f) ", m, lo, hi
    m = median(mr, n); printf "rss ratio %.2f (%.2f-%.2f) (before: 1.59, 1.39)\n", m, lo, hi
  }' "$work/runs"
