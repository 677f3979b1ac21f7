#!/usr/bin/env bash
# A whole game played by the bot, with wrong answers on purpose, leaves a learning log whose rows are
# the bot's answers: one per answer, the wrong ones wrong, a battle's first answer numbered 1, across
# the save and the continuation of the slot. The teacher's report of that log counts the same.
set -uo pipefail
bot="$1"
report="$2"
data=$(dirname "$bot")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

world=$(mktemp -d)
trap 'rm -rf "$world"' EXIT
for d in DATA1 MAP1 MON11 MON12 MON13 GRA1; do cp -r "$data/$d" "$world/"; done
mkdir "$world/MCI"

out=$("$bot" --level 1 --seed 7 --wrong-rate 0.3 --data "$world" --slot 3 2>&1) ||
  fail "the bot did not finish: $out"
read -r battles answers wrong < <(sed -nE \
  's/.*battles ([0-9]+), answers ([0-9]+), wrong answers ([0-9]+).*/\1 \2 \3/p' <<<"$out")
[[ -n "${answers:-}" ]] || fail "the bot's summary has no counts: $out"
[[ "$out" == *"saves 1"* ]] || fail "the bot did not save and continue the slot"

log="$world/DATA1/LOG3.CSV"
[[ -f "$log" ]] || fail "no learning log in the slot's folder"
# No other log: continuing the slot went on writing the same one.
others=$(find "$world/DATA1" -name 'LOG*.CSV' ! -name LOG3.CSV | wc -l)
[[ $others -eq 0 ]] || fail "$others other logs beside LOG3.CSV"
[[ $(head -n 1 "$log") == $'\xEF\xBB\xBF'日時,* ]] || fail "the log does not begin with its mark and header"
[[ $(tr -d '\r' <"$world/DATA1/PLAY3.DAT" | grep -v '^adventure = ') == $'difficulty = 1\nproblems = 5\nreview = off' ]] ||
  fail "the slot did not keep its level"
adventure=$(tr -d '\r' <"$world/DATA1/PLAY3.DAT" | sed -n 's/^adventure = //p')
[[ $adventure =~ ^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$ ]] ||
  fail "the slot keeps no adventure ID: '$adventure'"

rows=$(($(wc -l <"$log") - 1))
right=$(grep -c ',"正解",' "$log")
firsts=$(tr -d '\r' <"$log" | grep -cE ',1,[0-9]+,[0-9]+,[0-9]+,"[^"]*","[^"]*","[^"]*"$')
# Every row says whose it is: the bot's hero, no pupil (no class setting), the slot's adventure.
whose=$(tr -d '\r' <"$log" | grep -c ',"ボット","","'"$adventure"'"$')
[[ $whose -eq $rows ]] || fail "$whose of $rows rows name the hero and the adventure $adventure"
shown=$(grep -c ',"初級",' "$log")
[[ $rows -eq $answers ]] || fail "$rows rows for $answers answers"
[[ $((rows - right)) -eq $wrong ]] || fail "$((rows - right)) wrong rows for $wrong wrong answers"
[[ $firsts -eq $battles ]] || fail "$firsts first answers for $battles battles"
[[ $shown -eq $rows ]] || fail "$shown of $rows rows name the level 初級"
[[ $wrong -ge 3 ]] || fail "only $wrong wrong answers: the run shows too little"

# The report of the slot's folder finds the log; without a pupil ID the adventure is the pupil, named
# by its hero and the beginning of its ID.
"$report" --csv -o "$world/report" "$world/DATA1" || fail "the report was not written"
line=$(grep -a "^ボット（${adventure:0:8}）," "$world/report/1_クラスの一覧.csv" | head -n 1 | tr -d '\r')
IFS=, read -r _ r_answers r_battles _ <<<"$line"
[[ "${r_answers:-}" == "$answers" && "${r_battles:-}" == "$battles" ]] ||
  fail "the report counts '$line' for $answers answers in $battles battles"

echo "battles $battles, answers $answers, wrong $wrong; log rows $rows"
exit $((failures > 0))
