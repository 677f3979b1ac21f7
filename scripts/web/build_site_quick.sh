#!/usr/bin/env bash
# Quick development build of the page (to become CMake).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
export NODE_PATH=/usr/share/nodejs
deps=$(scripts/web/build_exact_deps.sh)
out=build-web
mkdir -p $out/obj $out/site $out/gen
g++ -std=c++20 -O2 tools/cp932_table/main.cpp -o $out/gen/cp932-table
$out/gen/cp932-table > $out/gen/cp932_tables.inc
objs=()
for f in src/{base,world,services,maps,shell,field,events,belongings,battle,formula,answers,web}/*.cpp src/sound/sound.cpp src/program/web_main.cpp; do
  case $f in */cp932_iconv.cpp|*/exact_module.cpp) continue;; esac
  o=$out/obj/$(echo $f | tr / _).o
  objs+=($o)
  if [[ ! -f $o || $f -nt $o ]]; then
    echo "$f"
    em++ -std=c++20 -O2 -fexceptions -DMIRUKADORA_CP932_FROM_TABLES -DMIRUKADORA_INSTALLED_MODULES=\"\" -Isrc -I$out/gen -I$deps/include -c $f -o $o &
    while (( $(jobs -r | wc -l) >= 12 )); do wait -n; done
  fi
done
wait
em++ -O2 -fexceptions "${objs[@]}" -L$deps/lib -lginac -lcln -o $out/site/mirukadora.js \
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME=0 \
  -lidbfs.js --pre-js web/storage.js --preload-file data@/game --exclude-file data/MCI \
  -sEXPORTED_RUNTIME_METHODS=FS
cp web/index.html web/page.js web/page.css web/sound.js $out/site/
scripts/web/subset_font.py /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf . $out/site/font.woff2
scripts/web/encode_sound.sh data $out/site
(cd web && npm ci --no-audit --no-fund --silent)
cp web/node_modules/chart.js/dist/chart.umd.min.js $out/site/
ls -la $out/site
