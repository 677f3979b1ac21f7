#!/usr/bin/env bash
# The bot that plays the whole game. "play LEVEL": from a new slot to the ending at that level, on a
# temporary copy of the data, leaving the shipped slots as they were. "stuck": a world whose silver
# key lies in a chest that only the silver key opens cannot be finished, and the bot says where it
# stopped. "options": the command line.
set -uo pipefail
bot="$1"
mode="$2"
data=$(dirname "$bot")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

case "$mode" in
  play)
    level="$3"
    before=$(cat "$data"/DATA1/SAVE*.DAT "$data"/DATA1/TAKARA*.DAT | md5sum)
    out=$("$bot" --level "$level" --seed 7 --wrong-rate 0.2 2>&1); status=$?
    echo "$out"
    [[ $status -eq 0 ]] || fail "the bot ended with status $status"
    [[ "$out" == *"the ending is reached"* ]] || fail "no ending"
    [[ "$out" == *"crests 3"* ]] || fail "not all three crests"
    [[ "$out" == *"saves 1"* ]] || fail "the bot did not save and continue once"
    [[ "$out" == *"ending lines read 8"* ]] || fail "not every ending line was read"
    [[ "$out" =~ wrong\ answers\ [1-9] ]] || fail "no wrong answer at a wrong rate of 0.2"
    after=$(cat "$data"/DATA1/SAVE*.DAT "$data"/DATA1/TAKARA*.DAT | md5sum)
    [[ "$before" == "$after" ]] || fail "the shipped slots were written"
    ;;
  stuck)
    world=$(mktemp -d)
    trap 'rm -rf "$world"' EXIT
    for d in DATA1 MAP1 MON11 MON12 MON13 GRA1; do cp -r "$data/$d" "$world/"; done
    mkdir "$world/MCI"
    # Row 6 of the chest table is the silver key; lock it with the silver key itself.
    sed -i '6s/^2,1,0/2,1,1/' "$world/DATA1/TAKARA0.DAT"
    grep -q $'^2,1,1\r$' "$world/DATA1/TAKARA0.DAT" || fail "the fixture did not lock the key"
    out=$("$bot" --level 1 --data "$world" --slot 3 2>&1); status=$?
    echo "$out"
    [[ $status -eq 1 ]] || fail "a world that cannot be finished ended with status $status"
    [[ "$out" =~ stuck\ on\ map\ [0-9]+\ \(.*\)\ at\ square\ \([0-9]+,\ [0-9]+\) ]] ||
      fail "the message does not name the map and the square"
    [[ "$out" == *"best key: 0"* ]] || fail "the message does not say what was missing"
    [[ "$out" == *"a chest locked at level 1 on map 202 at (2, 10)"* ]] ||
      fail "the message does not name the chest that holds the key"
    [[ "$out" != *"the ending is reached"* ]] || fail "the bot claims the ending"
    ;;
  options)
    out=$("$bot" --help 2>&1); status=$?
    [[ $status -eq 0 && "$out" == *"--wrong-rate"* && "$out" == *"--data DIR"* ]] ||
      fail "--help does not list the options: $out"
    for bad in "--level 4" "--level 上" "--slot 9" "--wrong-rate 2" "--problems 0" "--seed" \
               "--no-such-option"; do
      # shellcheck disable=SC2086
      out=$("$bot" $bad 2>&1); status=$?
      [[ $status -eq 2 ]] || fail "$bad ended with status $status"
      [[ "$out" == *"${bad%% *}"* ]] || fail "$bad is not named: $out"
    done
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
exit $((failures > 0))
