#!/usr/bin/env bash
# The program's command line as a script or a player meets it: --help, --version, a wrong option,
# and --exit-at-title, which starts the game to its title screen and ends with status 0.
set -uo pipefail
program="$1"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

out=$("$program" --help 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--help ended with status $status"
[[ "$out" == *"--exit-at-title"* && "$out" == *"--version"* && "$out" == *"--data-dir"* && "$out" == *"--scale"* ]] || fail "--help does not list the options: $out"

out=$("$program" --version 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--version ended with status $status"
[[ "$out" =~ mirukadora\ [0-9]+\.[0-9]+\.[0-9]+ ]] || fail "--version prints no version: $out"

out=$("$program" --no-such-option 2>&1); status=$?
[[ $status -ne 0 ]] || fail "an unknown option was accepted"
[[ "$out" == *"no-such-option"* ]] || fail "an unknown option is not named: $out"

out=$("$program" --exit-at-title 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--exit-at-title ended with status $status: $out"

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

# Without a sound device the game tells the player in a message box; a script has no one to click it.
out=$(SDL_AUDIODRIVER=no-such-driver timeout 60 "$program" --exit-at-title 2>&1); status=$?
[[ $status -eq 0 ]] || fail "--exit-at-title without sound ended with status $status: $out"

exit $((failures > 0))
