#!/usr/bin/env bash
# Renews every picture under docs/ from the game as it is built now:
#   tools/docs_pictures.sh [BUILD_DIR]        (default: build)
# - docs/art.png: the art target draws it from art/, with the sheets it shows.
# - title, village, field, port_town, tower: the real game at 2× under Xvfb, through
#   tools/screenshot.sh. The bot plays the whole world three times (for はなこ, たろう and じろう);
#   their saved slots are the title screen's rows, and はなこ's stands on each map in turn.
# - progress: the 成績 window of はなこ, from the log her game wrote.
# - report: mirukadora-report of the three logs, photographed by headless Chromium
#   (scripts/setup.sh --docs installs it).
# The bot answers at once and in one sitting, so its logs are spread over five days and given
# thinking times before they are shown; the problems, answers and verdicts are the game's own.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
docs="$here/docs"
for tool in xvfb-run xdotool import chromium; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh --docs" >&2; exit 1; }
done

cmake --build "$build" -j4 >/dev/null
cmake --build "$build" --target art >/dev/null
echo "wrote $docs/art.png"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The player's own settings (a size kept from last time) play no part in the pictures.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
data="$build/src"

# One pupil's game: the bot plays the world in slot K of a copy of the data.
play() { # slot name seed wrong-rate
  local world="$work/world$1"
  mkdir -p "$world/MCI"
  for d in DATA1 MAP1 MON11 MON12 MON13 GRA1; do cp -r "$data/$d" "$world/"; done
  "$build/src/mirukadora-bot" --level 2 --seed "$3" --wrong-rate "$4" --data-dir "$world" \
    --slot "$1" >/dev/null
  spread "$world/DATA1/LOG$1.CSV" "$3" >"$work/$2.CSV"
}

# The log with its rows over five days from 2026-04-06 and 4 to 40 seconds an answer.
spread() { # log seed
  awk -v seed="$2" 'BEGIN { srand(seed) }
    NR == 1 { print; next }
    { rows[NR] = $0 }
    END {
      n = NR - 1
      for (i = 2; i <= NR; ++i) {
        line = rows[i]; sub(/\r$/, "", line)
        day = 6 + int((i - 2) * 5 / n)
        minute = int((i - 2) % 40)
        when = sprintf("\"2026-04-%02d 16:%02d:%02d\"", day, minute, (i * 7) % 60)
        sub(/^"[^"]*"/, when, line)
        seconds = 4 + int(rand() * 36)
        match(line, /,[0-9]+,-?[0-9]+,-?[0-9]+$/)
        tail = substr(line, RSTART + 1)
        split(tail, t, ",")
        print substr(line, 1, RSTART) seconds "," t[2] "," t[3] "\r"
      }
    }' "$1"
}

play 1 はなこ 11 0.25
play 2 たろう 12 0.1
play 3 じろう 13 0.4

# The save folder the game is shown with: the three saved slots, renamed, and はなこ's log.
saves="$work/saves"
mkdir -p "$saves"
for k in 0 1 2 3 4 5 6 7 8; do
  cp "$data/DATA1/SAVE$k.DAT" "$data/DATA1/TAKARA$k.DAT" "$saves/"
done
name_of=(_ はなこ たろう じろう)
for k in 1 2 3; do
  for f in SAVE TAKARA PLAY; do cp "$work/world$k/DATA1/$f$k.DAT" "$saves/" 2>/dev/null || true; done
  name=$(printf '%s' "${name_of[$k]}" | iconv -f UTF-8 -t CP932)
  { printf '"%s"' "$name"; head -n 1 "$saves/SAVE$k.DAT" | LC_ALL=C sed 's/^"[^"]*"//'; tail -n +2 "$saves/SAVE$k.DAT"; } \
    >"$saves/SAVE$k.new" && mv "$saves/SAVE$k.new" "$saves/SAVE$k.DAT"
done
cp "$work/はなこ.CSV" "$saves/LOG1.CSV"

# はなこ's slot with her standing on the map at the square.
stand() { # map x y
  local record
  record=$(printf '"%s",%s,%s,"101"\r' "$1" "$2" "$3")
  awk -v r="$record" 'NR == 2 { print r; next } { print }' "$work/world1/DATA1/SAVE1.DAT" |
    { IFS= read -r first; printf '"%s"' "$(printf 'はなこ' | iconv -f UTF-8 -t CP932)";
      printf '%s\n' "${first#\"*\"}"; cat; } >"$saves/SAVE1.DAT"
}

shot() { # out [screenshot.sh options]
  local out="$1"; shift
  rm -f "$saves/mirukadora.lock"
  "$here/tools/screenshot.sh" "$docs/$out" --scale 2 --args "--data-dir $saves" "$@"
}

# From the title screen into はなこ's adventure: the slot list, its first row, the name, ＯＫ.
into_slot1="Tab Tab Tab Tab Return sleep:0.5 Return sleep:0.5 Return sleep:2"
stand 101 10 10
shot title.png
shot village.png --keys "$into_slot1"
stand 1 10 6
shot field.png --keys "$into_slot1"
stand 102 10 8
shot port_town.png --keys "$into_slot1" --crop 1280x768+0+0
stand 203 10 10
shot tower.png --keys "$into_slot1" --crop 1280x768+0+0
stand 101 10 10
shot progress.png --keys "$into_slot1 r sleep:2" --window 成績

"$build/src/mirukadora-report" "$work/はなこ.CSV" "$work/たろう.CSV" "$work/じろう.CSV" \
  -o "$work/report.html" >/dev/null
chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=900,1250 \
  --screenshot="$docs/report.png" "file://$work/report.html" >/dev/null 2>&1
echo "wrote $docs/report.png"
