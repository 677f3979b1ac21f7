#!/usr/bin/env bash
# The program's command line as a script or a player meets it: --help, --version, a wrong option,
# --exit-at-title, which starts the game to its title screen and ends with status 0, --save-dir (and
# its older name --data-dir) for the slots and --data for a copy of the game's data.
set -uo pipefail
program="$1"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/user-data"

out=$("$program" --help 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--help ended with status $status"
for option in --exit-at-title --version --save-dir --data --scale --review; do
  [[ "$out" == *"$option "* ]] || fail "--help does not list $option: $out"
done

out=$("$program" --version 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--version ended with status $status"
[[ "$out" =~ mirukadora\ [0-9]+\.[0-9]+\.[0-9]+ ]] || fail "--version prints no version: $out"

out=$("$program" --no-such-option 2>&1); status=$?
[[ $status -ne 0 ]] || fail "an unknown option was accepted"
[[ "$out" == *"no-such-option"* ]] || fail "an unknown option is not named: $out"

out=$("$program" --exit-at-title 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--exit-at-title ended with status $status: $out"
out=$("$program" --review --exit-at-title 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--review --exit-at-title ended with status $status: $out"

# The size of the window for one run: 1 to 4, and nothing else; one that does not fit the screen
# (offscreen, 800 pixels square) is lowered to one that does, and the terminal says so.
out=$("$program" --scale 1 --exit-at-title 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--scale 1 ended with status $status: $out"
out=$("$program" --scale 4 --exit-at-title 2>&1); status=$?
[[ $status -eq 0 && "$out" == *"at 4 times its size the game does not fit"*"shown at 1 times"* ]] ||
  fail "--scale 4 on a small screen was not lowered with a word: status $status: $out"
wide="offscreen:configfile=$(cd "$(dirname "$0")" && pwd)/ui/screen_1920x1200.json"
out=$(QT_QPA_PLATFORM="$wide" "$program" --scale 3 --exit-at-title 2>&1); status=$?
[[ $status -eq 0 && "$out" == *"at 3 times"*"1920x1200"*"shown at 2 times"* ]] ||
  fail "--scale 3 on a 1920x1200 screen was not lowered to 2: status $status: $out"
for wrong in 0 5 two; do
  out=$("$program" --scale "$wrong" --exit-at-title 2>&1); status=$?
  [[ $status -ne 0 && "$out" == *"--scale"* ]] || fail "--scale $wrong was accepted or not named: $out"
done

# The slots where --save-dir names them, and where --data-dir does, as older scripts write it.
for option in --save-dir --data-dir; do
  out=$("$program" "$option" "$work/slots$option" --exit-at-title 2>&1); status=$?
  [[ $status -eq 0 && -f "$work/slots$option/SAVE8.DAT" ]] ||
    fail "$option did not keep the slots in its folder (status $status): $out"
done
out=$("$program" --save-dir --exit-at-title 2>&1); status=$?
[[ $status -eq 2 && "$out" == *"--save-dir"* ]] || fail "--save-dir took an option for its folder: $out"

# A copy of the game's data, as a teacher makes one to try a changed file: the game plays on the
# copy and keeps the slots beside it; a file broken in the copy (and only there) is told.
data=$(dirname "$program")
copy="$work/trial data"
mkdir "$copy"
for folder in DATA1 MAP1 MON11 MON12 MON13 GRA1 HELP; do cp -r "$data/$folder" "$copy/"; done
ln -s "$data/MCI" "$copy/MCI"
rm -f "$copy/DATA1/mirukadora.lock" "$copy/DATA1"/SAVING*
out=$("$program" --data "$copy" --exit-at-title 2>&1); status=$?
[[ $status -eq 0 && -e "$copy/DATA1/mirukadora.lock" ]] || fail "--data did not play on the copy (status $status): $out"
[[ ! -e "$XDG_DATA_HOME/mirukadora" ]] || fail "--data kept the slots in the user's folder"
printf 'not a food table\r\n' >"$copy/DATA1/FOOD.DAT"
out=$("$program" --data "$copy" --exit-at-title 2>&1); status=$?
[[ $status -eq 1 && "$out" == *"DATA1/FOOD.DAT line"* ]] || fail "a file broken in the copy was not told (status $status): $out"
out=$("$program" --data "$work/user-data" --exit-at-title 2>&1); status=$?
[[ $status -eq 1 && "$out" == *"--data"* && "$out" == *"$work/user-data"* ]] || fail "a folder without data was not told: $out"

# Without a sound device the game tells the player in a message box; a script has no one to click it.
out=$(SDL_AUDIODRIVER=no-such-driver timeout 60 "$program" --exit-at-title 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--exit-at-title without sound ended with status $status: $out"

exit $((failures > 0))
