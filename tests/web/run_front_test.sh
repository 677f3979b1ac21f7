#!/usr/bin/env bash
# Runs the page's front-end tests in Chromium (or WebKitGTK, MIRUKADORA_BROWSER=webkit) against a
# built site (scripts/build_web.sh builds build-web/site). Usage: tests/web/run_front_test.sh [SITE]; from CTest the site is the one
# ./test.sh names in MIRUKADORA_WEB_SITE, and a run that names none skips them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [[ $# -eq 0 && -z ${MIRUKADORA_WEB_SITE:-} && -n ${CTEST_SKIPPING:-} ]]; then
  echo "no site named in MIRUKADORA_WEB_SITE: the page's tests are skipped"
  exit 77
fi
site=${1:-${MIRUKADORA_WEB_SITE:-$root/build-web/site}}
if [[ ! -f $site/mirukadora.js ]]; then
  echo "run_front_test: no site in $site: build it with scripts/build_web.sh" >&2
  exit 1
fi
if [[ ! -d $root/web/node_modules/playwright-core ]]; then
  (cd "$root/web" && npm ci --no-audit --no-fund --silent)
fi
# WebKitGTK's MiniBrowser (MIRUKADORA_BROWSER=webkit) needs a display and a home of its own.
if [[ ${MIRUKADORA_BROWSER:-} == webkit ]]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  MIRUKADORA_SITE=$site MIRUKADORA_JOURNEY_SCRATCH=$scratch HOME=$scratch/home \
    xvfb-run -a -s "-screen 0 2560x1600x24" node --test "$root/tests/web/front_test.mjs"
  exit
fi
MIRUKADORA_SITE=$site exec node --test "$root/tests/web/front_test.mjs"
