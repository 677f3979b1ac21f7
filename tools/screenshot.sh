#!/usr/bin/env bash
# Takes a picture of the game's main window: runs the program under xvfb-run and captures it.
#   tools/screenshot.sh OUT.png [--keys "xdotool key arguments"] [--wait SECONDS] [--program PATH]
#                               [--scale N]
# Keys: click:X:Y (window pixels), type:TEXT, sleep:SECONDS, hold:KEY:SECONDS (held down, so the
# keyboard repeats it), or any xdotool key name (Return, Left, BackSpace). The title screen's name
# box shows the slot's label when a row is picked: clear it with BackSpace before typing.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"; shift
keys=""
wait=3
program="$here/build/src/mirukadora"
scale=1
while (($#)); do
  case "$1" in
    --keys) keys="$2"; shift 2 ;;
    --wait) wait="$2"; shift 2 ;;
    --program) program="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[[ "$out" = /* ]] || out="$PWD/$out"

export SCREENSHOT_OUT="$out" SCREENSHOT_KEYS="$keys" SCREENSHOT_WAIT="$wait" SCREENSHOT_PROGRAM="$program"
export SCREENSHOT_SCALE="$scale"
xvfb-run -a -s "-screen 0 2048x1600x24 -dpi 96" bash -c '
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  "$SCREENSHOT_PROGRAM" --scale "$SCREENSHOT_SCALE" &
  pid=$!
  sleep "$SCREENSHOT_WAIT"
  window=$(xdotool search --onlyvisible --name "ミルカドラ" | head -n 1 || true)
  if [[ -n "$SCREENSHOT_KEYS" && -n "$window" ]]; then
    for k in $SCREENSHOT_KEYS; do
      case "$k" in
        click:*) IFS=: read -r _ x y <<<"$k"; xdotool mousemove --window "$window" "$x" "$y" click 1 ;;
        type:*) xdotool type --delay 80 "${k#type:}" ;;
        sleep:*) sleep "${k#sleep:}" ;;
        hold:*) IFS=: read -r _ key seconds <<<"$k"; xdotool keydown "$key"; sleep "$seconds"; xdotool keyup "$key" ;;
        *) xdotool key --delay 60 "$k" ;;
      esac
      sleep 0.3
    done
    sleep 1
  fi
  if [[ -n "$window" && -z "${SCREENSHOT_ROOT:-}" ]]; then import -window "$window" "$SCREENSHOT_OUT"
  else import -window root "$SCREENSHOT_OUT"; fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
'
echo "wrote $out"
