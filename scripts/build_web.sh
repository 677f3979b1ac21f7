#!/usr/bin/env bash
# Builds the game's page into build-web/site/, a folder any static web server serves: the page, the
# WebAssembly core and its loader, the data, the font, the waves, the icons, and last the service
# worker listing them all with their hashes (scripts/web/offline_files.sh), which keeps the site on
# the devices and makes each build that changes a file a new version. The first run also builds GiNaC
# and CLN for WebAssembly (minutes, once; see scripts/web/build_exact_deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
# Debian's emcc finds its acorn module here when the node on PATH is not Debian's.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
jobs=${MIRUKADORA_JOBS:-$(nproc)}

deps=$(scripts/web/build_exact_deps.sh | tail -n 1)

# The tables of CP932 are read off this machine's iconv by a native tool.
host=build-web/host
mkdir -p "$host"
if [[ ! -x $host/cp932-table || tools/cp932_table/main.cpp -nt $host/cp932-table ||
      src/base/cp932_iconv.cpp -nt $host/cp932-table ]]; then
  c++ -std=c++20 -O2 -Itools -DMIRUKADORA_VERSION="\"$(sed -n 's/^project(mirukadora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)\"" \
    -Isrc tools/cp932_table/main.cpp src/base/cp932_iconv.cpp -o "$host/cp932-table"
fi

# The help's world map is drawn from the maps by the desktop's own native tool.
native=build-web/host-native
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$native" -j "$jobs" --target help_world_map

# The chart library the site carries, as the lockfile pins it.
if [[ ! -d web/node_modules/chart.js || web/package-lock.json -nt web/node_modules/.package-lock.json ]]; then
  (cd web && npm ci --no-audit --no-fund --silent)
fi

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMIRUKADORA_WEB_DEPS="$deps" -DMIRUKADORA_CP932_TABLE_TOOL="$root/$host/cp932-table" \
  -DMIRUKADORA_HELP_WORLD_MAP="$root/$native/src/HELP/worldmap.png" >/dev/null
cmake --build build-web -j "$jobs"
# The page with the bot's advisor, which the journey to the ending plays.
cmake --build build-web -j "$jobs" --target mirukadora-play
echo "The page is in build-web/site/"
