#!/usr/bin/env bash
# The core links without Qt or SDL: the program of every core object, linked with each library on
# its line kept as needed, needs the C and C++ runtime (and a sanitizer's) and nothing else.
# Usage: core_alone_test.sh PROGRAM
set -uo pipefail
needed="$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')"
grep -q '^libstdc++' <<<"$needed" || { echo "FAIL: no libraries read from $1: $needed"; exit 1; }
others="$(grep -vE '^((libstdc\+\+|libm|libgcc_s|libc|libasan|libubsan)\.so|ld-linux)' <<<"$needed")"
if [[ -n "$others" ]]; then
  echo "FAIL: the core needs more than the runtime:"
  echo "$others"
  exit 1
fi
echo "the core needs only: $(echo $needed)"
