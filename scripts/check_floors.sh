#!/usr/bin/env bash
# Reads the floors of src/ from docs/architecture.md and every #include of src/, and fails on an
# include that reaches a room on the same floor or a higher one, or a room no floor names.
#   scripts/check_floors.sh [SOURCE_ROOT]
#   scripts/check_floors.sh --self-test   plants an upward include in a copy and expects a failure
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

if [[ "${1:-}" == "--self-test" ]]; then
  copy="$(mktemp -d)"
  trap 'rm -rf "$copy"' EXIT
  cp -r "$here/src" "$here/docs" "$copy/"
  "$0" "$copy" >/dev/null || { echo "the floors of the clean tree do not pass"; exit 1; }
  # The bottom floor reaching the top one.
  printf '#include "shell/session.h"\n' >>"$copy/src/base/text.cpp"
  if out="$("$0" "$copy" 2>&1)"; then
    echo "a planted upward include was not found"
    exit 1
  fi
  grep -qE 'src/base/text.cpp:[0-9]+: includes shell/session.h' <<<"$out" || {
    echo "the planted include was not named: $out"
    exit 1
  }
  echo "the planted upward include was found"
  exit 0
fi

root="${1:-$here}"
doc="$root/docs/architecture.md"
[[ -f "$doc" ]] || { echo "$doc: missing"; exit 1; }

# The block between the lines "```floors" and "```": one floor per line, highest first, as
# "<number> <room> <room>...".
declare -A floor
while read -r number rooms; do
  for room in $rooms; do floor[$room]=$number; done
done < <(sed -n '/^```floors$/,/^```$/p' "$doc" | sed '1d;$d')
(( ${#floor[@]} > 0 )) || { echo "$doc: no \`\`\`floors block"; exit 1; }

faults=0
for dir in "$root"/src/*/; do
  room="$(basename "$dir")"
  if [[ -z "${floor[$room]:-}" ]]; then
    echo "src/$room: a room on no floor of docs/architecture.md"
    faults=$((faults + 1))
    continue
  fi
  while IFS=: read -r file line include; do
    target="${include%%/*}"
    [[ "$target" == "$room" ]] && continue
    where="src/${file#"$root"/src/}:$line: includes $include"
    if [[ "$include" != */* || -z "${floor[$target]:-}" ]]; then
      echo "$where, which is in no room"
      faults=$((faults + 1))
    elif (( floor[$target] >= floor[$room] )); then
      echo "$where, on floor ${floor[$target]}, from $room on floor ${floor[$room]}"
      faults=$((faults + 1))
    fi
  done < <(grep -rnoP '^\s*#\s*include\s+"\K[^"]+' "$dir" --include='*.cpp' --include='*.h' || true)
done

if (( faults > 0 )); then
  echo "$faults include(s) against the floors"
  exit 1
fi
echo "every include of src/ runs down a floor"
