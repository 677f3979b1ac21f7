#!/usr/bin/env bash
# The Debian package as Debian's own checker sees it: lintian finds no error and no warning in it
# (the one override, with its reason, is for the CP932 data). Skipped only where lintian or the
# Debian packaging tools are missing; scripts/setup.sh installs them.
# Usage: package_lintian_test.sh BUILD_DIR CPACK
set -uo pipefail
build=$(cd "$1" && pwd); cpack="$2"
for tool in lintian dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
deb=("$work"/deb/*.deb)
# Every finding is printed; an error or a warning fails.
lintian --fail-on error,warning "${deb[0]}" 2>&1 || { echo "FAIL: lintian found errors or warnings"; exit 1; }
# The override is used, so it still has a reason to be there.
lintian --show-overrides "${deb[0]}" 2>&1 | grep -q '^O: mirukadora: national-encoding' ||
  { echo "FAIL: the national-encoding override is no longer used"; exit 1; }
exit 0
