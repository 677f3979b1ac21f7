#!/usr/bin/env bash
# Sets up, builds and starts the game. ./run.sh --web builds the page instead and serves it on
# http://127.0.0.1:8000/ (MIRUKADORA_WEB_PORT for another port) until stopped.
set -euo pipefail
cd "$(dirname "$0")"
if [[ "${1:-}" == "--web" ]]; then
  scripts/setup.sh --web
  scripts/build_web.sh
  port=${MIRUKADORA_WEB_PORT:-8000}
  echo "ミルカドラ is served on http://127.0.0.1:$port/ (Ctrl+C stops it)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
fi
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target mirukadora
exec build/src/mirukadora "$@"
