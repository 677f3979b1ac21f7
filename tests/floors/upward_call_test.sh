#!/usr/bin/env bash
# The build keeps the floors: in a scratch house of the floors of docs/architecture.md, with one
# tiny library per room linked and checked as the game's rooms are, a call planted in a room links
# where it runs down a floor and stops the build where it runs up or across one, naming the
# function; a room's library that names a library above it stops the configuration.
# Usage: upward_call_test.sh SOURCE_DIR CMAKE GENERATOR CXX
set -uo pipefail
source_dir="$1"; cmake="$2"; generator="$3"; cxx="$4"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The room that calls, the room called, and what the build does with it.
cases=(
  "base    shell   refuses"  # the bottom floor calling the top but one
  "field   shell   refuses"  # one floor up
  "formula answers refuses"  # a neighbour on the same floor
  "world   ui      refuses"  # the core calling the Qt binder, a front end
  "shell   field   links"    # one floor down
  "ui      base    links"    # the binder down to the bottom floor
  "bot     shell   links"    # a program down to the floor below it
)
planted=()
for case in "${cases[@]}"; do
  read -r from to _ <<<"$case"
  planted+=("$from:$to")
done

configure() {  # build folder, options...
  local folder="$1"
  shift
  "$cmake" -S "$here/house" -B "$work/$folder" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    -DMIRUKADORA_SOURCE_DIR="$source_dir" "$@" >"$work/$folder.log" 2>&1
}

configure house "-DPLANTED=$(IFS=';'; echo "${planted[*]}")" ||
  { cat "$work/house.log"; echo "FAIL: the scratch house does not configure"; exit 1; }
"$cmake" --build "$work/house" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log"; echo "FAIL: the house without a planted call does not build"; exit 1; }

for case in "${cases[@]}"; do
  read -r from to expected <<<"$case"
  if out="$("$cmake" --build "$work/house" --target "${from}_calls_${to}_floor_check" 2>&1)"; then
    [[ "$expected" == links ]] || fail "a call from $from to $to linked"
  elif [[ "$expected" == links ]]; then
    fail "a call from $from to $to was refused: $out"
  elif ! grep -q "undefined reference to \`${to}Floor()'" <<<"$out"; then
    fail "the call refused from $from to $to was not named: $out"
  fi
done

# Linked by hand, a library above is refused before anything is built.
if configure named -DNAMED_LINK=maps:battle; then
  fail "maps linking battle by name configured"
elif ! tr -s ' \n' ' ' <"$work/named.log" |
  grep -qE "mirukadora_maps, of maps on floor [0-9]+, links mirukadora_battle, of battle on floor"; then
  cat "$work/named.log"
  fail "maps linking battle by name was refused without naming both"
fi

((failures == 0)) || exit 1
echo "every call down a floor links and every call up or across one is refused"
