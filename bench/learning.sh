#!/usr/bin/env bash
# Simulated pupils (mirukadora-bot --pupil-model) play the same world with review off and on, and
# the two are set side by side: the answers each needed until every topic of the level was
# mastered, and the share of wrong answers in the last quarter of its play. A pupil plays its
# adventures one after another, its knowledge carried from one to the next (a new adventure's
# review begins empty, as it does in the game).
#   bench/learning.sh [BUILD_DIR] [PUPILS] [LEVEL] [ADVENTURES]
#   (default: build, 100 pupils, 初級 = 1, 24 adventures)
# A benchmark: it measures, it never passes or fails.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
pupils="${2:-100}"
level="${3:-1}"
adventures="${4:-24}"
cmake --build "$build" --target mirukadora-bot learning_figures >/dev/null
bot="$build/src/mirukadora-bot"
data="$build/src"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One pupil's play: its adventures one after another, each on a fresh copy of the slots.
play() {
  local mode="$1" pupil="$2" world="$work/$1/$2" logs="$work/logs-$1/$2"
  mkdir -p "$world/MCI" "$logs"
  for d in MAP1 MON11 MON12 MON13 GRA1; do cp -r "$data/$d" "$world/"; done
  local review=()
  [[ "$mode" == on ]] && review=(--review)
  for ((a = 1; a <= adventures; a++)); do
    rm -rf "$world/DATA1"
    cp -r "$data/DATA1" "$world/"
    "$bot" --level "$level" --problems 9 --seed $((pupil * 100 + a)) --pupil-model \
      --pupil-state "$world/pupil.txt" "${review[@]}" --data "$world" --slot 1 >/dev/null
    mv "$world/DATA1/LOG1.CSV" "$logs/ADVENTURE$a.CSV"
  done
  rm -rf "$world"
}
export -f play
export bot data work level adventures

for mode in off on; do
  seq 1 "$pupils" | xargs -P 3 -I{} bash -c "play $mode {}"
done

figures() { "$build/bench/learning_figures" "$data" "$level" "$work/logs-$1"/*; }
read -r topics n reachedOff medianOff meanOff wrongOff masteredOff < <(figures off)
read -r _ _ reachedOn medianOn meanOn wrongOn masteredOn < <(figures on)
echo "$n simulated pupils, level $level, $topics topics whose monsters walk the world"
printf '%-52s %12s %12s\n' "" "review off" "review on"
printf '%-52s %12s %12s\n' "pupils who mastered every topic" "$reachedOff" "$reachedOn"
printf '%-52s %12s %12s\n' "topics mastered at the end (mean)" "$masteredOff" "$masteredOn"
shown() { if [[ "$1" == 0 ]]; then echo "not reached"; else echo "$1"; fi; }
printf '%-52s %12s %12s\n' "answers until every topic mastered (median of all)" \
  "$(shown "$medianOff")" "$(shown "$medianOn")"
printf '%-52s %12s %12s\n' "the same, mean of those who mastered every topic" "$meanOff" "$meanOn"
printf '%-52s %11.1f%% %11.1f%%\n' "wrong answers in the last quarter of play" \
  "$(awk "BEGIN{print 100*$wrongOff}")" "$(awk "BEGIN{print 100*$wrongOn}")"
# The goal: review on needs at most 0.7 times the answers of review off. The median of all pupils
# is the fair figure; when half of a group never mastered every topic, the means of those who did
# are set side by side instead, and say so.
awk -v off="$medianOff" -v on="$medianOn" -v moff="$meanOff" -v mon="$meanOn" 'BEGIN{
  if (off > 0 && on > 0) printf "review on needs %.2f x the answers of review off (medians; goal: at most 0.70)\n", on / off;
  else if (moff > 0 && mon > 0) printf "review on needs %.2f x the answers of review off (means of the pupils who mastered every topic, as fewer than half of a group did; goal: at most 0.70)\n", mon / moff;
  else print "no pupil of a group mastered every topic: no ratio"}'
