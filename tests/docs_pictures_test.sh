#!/usr/bin/env bash
# Every picture under docs/ is one that tools/docs_pictures.sh renews from the game (docs/art.png
# through the art target), so that none shows what the game no longer is; and the script is sound.
set -uo pipefail
root="$1"
script="$root/tools/docs_pictures.sh"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

bash -n "$script" || fail "tools/docs_pictures.sh does not parse"
for picture in "$root"/docs/*.png; do
  name=$(basename "$picture")
  if [[ "$name" == art.png ]]; then
    grep -q -- "--target art" "$script" || fail "the script does not draw docs/art.png"
  else
    grep -qE "(shot|screenshot=\"\\\$docs/)[^#]*\\b${name%.png}\\.png" "$script" ||
      fail "docs/$name is not renewed by tools/docs_pictures.sh"
  fi
done
echo "$failures failed"
((failures == 0))
