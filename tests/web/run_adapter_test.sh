#!/usr/bin/env bash
# Runs the WebDriver adapter's own tests in WebKitGTK, in a display and a home of their own. From
# CTest they run with the page's tests (./test.sh names the site in MIRUKADORA_WEB_SITE once
# setup.sh --web has installed WebKitGTK's driver); a run that names no site skips them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${MIRUKADORA_WEB_SITE:-} ]]; then
  echo "no site named in MIRUKADORA_WEB_SITE: the page's tests are skipped"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home"
MIRUKADORA_JOURNEY_SCRATCH=$scratch HOME=$scratch/home \
  xvfb-run -a -s "-screen 0 1280x1024x24" node --test "$here/webdriver_page_test.mjs"
