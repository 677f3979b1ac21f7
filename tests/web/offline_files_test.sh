#!/usr/bin/env bash
# The list the service worker is written with: every file of the site but the hidden ones and the
# worker itself, the regions' music kept on first use and the rest at install, the version changed
# by any file's change and by nothing else (a rebuild changing nothing leaves the worker as it was),
# and a folder that is no site refused with its name.
set -uo pipefail
script=$1/scripts/web/offline_files.sh
source=$1/web/service_worker.js
site=$(mktemp -d)
trap 'rm -rf "$site"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$site/sound/MCI" "$site/help"
echo '<!DOCTYPE html>' >"$site/index.html"
echo 'page' >"$site/page.js"
echo 'title music' >"$site/sound/MCI/open.m4a"
echo 'field music' >"$site/sound/MCI/fbgm.m4a"
echo 'effect' >"$site/sound/MCI/12.m4a"
echo 'help' >"$site/help/index.html"
touch "$site/sound/.encoded"
"$script" "$site" "$source" || fail "the site could not be listed"
worker=$site/service_worker.js
listed=$(sed -n "s/^  \['\([^']*\)', '[0-9a-f]\{64\}', '\([a-z-]*\)'\],$/\1 \2/p" "$worker")
expected="help/index.html install
index.html install
page.js install
sound/MCI/12.m4a install
sound/MCI/fbgm.m4a first-use
sound/MCI/open.m4a install"
[[ $listed == "$expected" ]] || fail "the list is
$listed
instead of
$expected"
grep -q "^const CACHE = OWN_CACHES + OFFLINE_VERSION;" "$worker" || fail "the worker's own code does not follow the list"
version() { sed -n "s/^const OFFLINE_VERSION = '\([0-9a-f]*\)';$/\1/p" "$worker"; }
first=$(version)
[[ -n $first ]] || fail "no version in the worker"

before=$(stat -c '%i %Y' "$worker")
sleep 1
"$script" "$site" "$source" || fail "the site could not be listed again"
[[ $(stat -c '%i %Y' "$worker") == "$before" ]] || fail "a rebuild changing nothing rewrote the worker"

echo 'page, changed' >"$site/page.js"
"$script" "$site" "$source" || fail "the changed site could not be listed"
[[ $(version) != "$first" ]] || fail "a changed file left the version as it was"

rm "$site/index.html"
if message=$("$script" "$site" "$source" 2>&1); then fail "a folder without index.html was listed"; fi
[[ $message == *"$site/index.html is missing"* ]] || fail "the refusal does not name the file: $message"
echo "the service worker's list: passed"
