#!/usr/bin/env bash
# Runs the page's test of its learning records in Chromium against a built site, with the xAPI
# validator and a record store from tests/xapi. From CTest the site is the one ./test.sh names in
# MIRUKADORA_WEB_SITE; a run that names none skips it.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [[ -z ${MIRUKADORA_WEB_SITE:-} ]]; then
  echo "no site named in MIRUKADORA_WEB_SITE: the page's records test is skipped"
  exit 77
fi
if [[ ! -f $MIRUKADORA_WEB_SITE/mirukadora.js ]]; then
  echo "run_records_test: no site in $MIRUKADORA_WEB_SITE: build it with scripts/build_web.sh" >&2
  exit 1
fi
[[ -d $root/web/node_modules/playwright-core ]] || (cd "$root/web" && npm ci --no-audit --no-fund --silent)
[[ -d $root/tests/xapi/node_modules/xapi-validation ]] ||
  (cd "$root/tests/xapi" && npm ci --no-audit --no-fund --silent)
MIRUKADORA_SITE=$MIRUKADORA_WEB_SITE exec node --test "$root/tests/web/records_test.mjs"
