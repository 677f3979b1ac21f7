#!/usr/bin/env bash
# The bot's whole game on the WebAssembly core, under node, at each of the three levels: it reaches
# the ending and ends exactly as the native bot does on its own copy of the data, with the same
# summary but the CPU time, the same slot files and the same learning log but the times and the
# adventure ID (each adventure draws its own).
set -uo pipefail
native="$1"
data=$(dirname "$native")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
if [[ -z "${MIRUKADORA_WEB_SITE:-}" ]]; then
  echo "skipped: no site was built (./test.sh builds it with scripts/build_web.sh)"
  exit 77
fi
wasm="$MIRUKADORA_WEB_SITE/../src/mirukadora-bot.js"
if [[ ! -f "$wasm" ]]; then
  echo "FAIL: MIRUKADORA_WEB_SITE says the page was built, but the bot beside it ($wasm) is missing" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy() {
  mkdir -p "$1"
  for d in DATA1 MAP1 MON11 MON12 MON13 GRA1; do cp -r "$data/$d" "$1/"; done
  mkdir "$1/MCI"
}
# The summary without the CPU time; the logs without the answers' dates and seconds (the first
# column, and the sixth from the end, before the hit points before and after and whose answer it
# is) and without the adventure ID (the last column, and its line in PLAY<k>.DAT).
summary() { sed -E 's/, CPU time [0-9.]+ s//'; }
untimed() {
  sed -E 's/^"[^"]*",//; s/,"[0-9a-f-]*"(\r?)$/\1/; s/,[0-9]+(,[0-9]+,[0-9]+,"[^"]*","[^"]*"\r?)$/\1/'
}
unnamed() { grep -v '^adventure = ' "$1"; }

for level in 1 2 3; do
  copy "$work/native$level"
  copy "$work/wasm$level"
  args=(--level "$level" --seed 7 --wrong-rate 0.2 --slot 2)
  native_out=$("$native" "${args[@]}" --data "$work/native$level" 2>&1); native_status=$?
  wasm_out=$(node --no-experimental-fetch "$wasm" "${args[@]}" --data "$work/wasm$level" 2>&1)
  wasm_status=$?
  echo "level $level, native: $native_out"
  echo "level $level, wasm:   $wasm_out"
  [[ $native_status -eq 0 ]] || fail "level $level: the native bot ended with status $native_status"
  [[ $wasm_status -eq 0 ]] || fail "level $level: the wasm bot ended with status $wasm_status"
  [[ "$wasm_out" == *"the ending is reached"* ]] || fail "level $level: the wasm bot reached no ending"
  [[ "$(summary <<<"$wasm_out")" == "$(summary <<<"$native_out")" ]] ||
    fail "level $level: the wasm bot's summary differs from the native bot's"
  for file in SAVE2.DAT TAKARA2.DAT; do
    cmp -s "$work/native$level/DATA1/$file" "$work/wasm$level/DATA1/$file" ||
      fail "level $level: $file differs"
  done
  cmp -s <(unnamed "$work/native$level/DATA1/PLAY2.DAT") <(unnamed "$work/wasm$level/DATA1/PLAY2.DAT") ||
    fail "level $level: PLAY2.DAT differs but for the adventure ID"
  log_native="$work/native$level/DATA1/LOG2.CSV"
  log_wasm="$work/wasm$level/DATA1/LOG2.CSV"
  [[ -s "$log_wasm" ]] || fail "level $level: the wasm bot left no learning log"
  diff <(untimed <"$log_native") <(untimed <"$log_wasm") >"$work/log.diff" ||
    fail "level $level: the learning logs differ but for the times: $(head -n 6 "$work/log.diff")"
done
exit $((failures > 0))
