#!/usr/bin/env bash
# Runs the page's front-end tests in Chromium against a built site (scripts/build_web.sh builds
# build-web/site). Usage: tests/web/run_front_test.sh [SITE]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
site=${1:-$root/build-web/site}
if [[ ! -f $site/mirukadora.js ]]; then
  echo "run_front_test: no site in $site: build it with scripts/build_web.sh" >&2
  exit 1
fi
if [[ ! -d $root/web/node_modules/playwright-core ]]; then
  (cd "$root/web" && npm ci --no-audit --no-fund --silent)
fi
MIRUKADORA_SITE=$site exec node --test "$root/tests/web/front_test.mjs"
