#!/usr/bin/env bash
# The bot as a simulated pupil with review: the adventure keeps its review in the slot, a problem
# answered wrong at the first answer is the one its file poses at the next meeting, the pupil is
# kept in its state file and goes on from it in a second adventure; without review the rotation
# goes on instead.
set -uo pipefail
bot="$1"
data=$(dirname "$bot")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A world for one adventure in slot 2, played by the pupil kept in $work/pupil.txt.
play() {
  local world="$work/world$1"
  shift
  mkdir -p "$world/MCI"
  for d in DATA1 MAP1 MON11 MON12 MON13 GRA1; do cp -r "$data/$d" "$world/"; done
  "$bot" --level 1 --problems 9 --pupil-model --data "$world" --slot 2 "$@" 2>&1
}

# After a battle whose first answer was wrong, how often the next battle of the same file posed a
# problem still missed (that one, or one missed before it and not yet answered right) and how
# often one of the rotation; a column of the log is named by its header. Encounters and monster
# chests draw alike.
comebacks() {
  tr -d '\r' <"$1" | awk -F',' '
    NR == 1 { for (i = 1; i <= NF; i++) column[$i] = i; next }
    $column["回目"] != 1 { next }
    # The last master poses his five problems in their order.
    $column["問題ファイル"] ~ /MON34[.]DAT/ { next }
    {
      file = $column["問題ファイル"]; problem = $column["問題番号"]; key = file SUBSEP problem
      if (file in justMissed) { if (key in pending) missed++; else rotation++; delete justMissed[file] }
      if ($column["判定"] == "\"正解\"") { delete pending[key] } else { pending[key]; justMissed[file] }
    }
    END { printf "%d %d\n", missed, rotation }'
}

out=$(play 1 --seed 3 --review --pupil-state "$work/pupil.txt") || fail "the pupil did not finish: $out"
world="$work/world1/DATA1"
grep -qx 'review = on' <(tr -d '\r' <"$world/PLAY2.DAT") || fail "the slot does not keep its review"
[[ -s "$world/REVIEW2.DAT" ]] || fail "the save left no review file"
read -r same other < <(comebacks "$world/LOG2.CSV")
((same > 0 && other == 0)) ||
  fail "with review a missed problem came back $same times and another came $other times"
battles=$(sed -nE 's/^battles ([0-9]+)$/\1/p' "$work/pupil.txt")
[[ -n "$battles" ]] || fail "the pupil was not kept: $(head -3 "$work/pupil.txt")"

out=$(play 2 --seed 4 --pupil-state "$work/pupil.txt") || fail "the pupil did not finish again: $out"
again=$(sed -nE 's/^battles ([0-9]+)$/\1/p' "$work/pupil.txt")
((again > battles)) || fail "the second adventure did not go on from the pupil kept: $battles, $again"
[[ ! -e "$work/world2/DATA1/REVIEW2.DAT" ]] || fail "an adventure without review keeps a review"
read -r same other < <(comebacks "$work/world2/DATA1/LOG2.CSV")
((other > 0)) || fail "without review the rotation never moved on after a mistake ($same, $other)"

out=$(play 3 --pupil-state "$work/missing/pupil.txt" 2>&1)
[[ "$out" == *"pupil.txt"* ]] || fail "a state file that cannot be written is not named: $out"

exit $((failures > 0))
