#!/usr/bin/env bash
# Runs one of the page's journeys (a node script beside this one) in Debian's Chromium, or in
# WebKitGTK where MIRUKADORA_BROWSER=webkit, against the site that scripts/build_web.sh built.
# ./test.sh names the site in MIRUKADORA_WEB_SITE; without it the journey is skipped, and with it a
# site that is missing is a failure, not a skip.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
journey="$1"
shift
if [[ -z "${MIRUKADORA_WEB_SITE:-}" ]]; then
  echo "skipped: no site was built (./test.sh builds it with scripts/build_web.sh)"
  exit 77
fi
if [[ ! -f "$MIRUKADORA_WEB_SITE/index.html" ]]; then
  echo "FAIL: MIRUKADORA_WEB_SITE says the site was built, but $MIRUKADORA_WEB_SITE/index.html is missing" >&2
  exit 1
fi
# Each journey keeps its own home, profile and folders, apart from other runs on the machine.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
export MIRUKADORA_JOURNEY_SCRATCH="$scratch"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
# WebKitGTK's MiniBrowser needs a display: one of its own, large enough for the viewports asked.
if [[ ${MIRUKADORA_BROWSER:-} == webkit ]]; then
  exec xvfb-run -a -s "-screen 0 2560x1600x24" node "$here/$journey" "$@"
fi
exec node "$here/$journey" "$@"
