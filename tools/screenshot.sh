#!/usr/bin/env bash
# Takes a picture of a window of the game: runs the program under xvfb-run, with a window manager
# when openbox is there, plays the keys and captures the window.
#   tools/screenshot.sh OUT.png [--keys "KEYS"] [--wait SECONDS] [--program PATH] [--scale N]
#                               [--args "MORE PROGRAM ARGUMENTS"] [--window TITLE] [--crop GEOMETRY]
# Keys: click:X:Y (window pixels), type:TEXT, sleep:SECONDS, hold:KEY:SECONDS (held down, so the
# keyboard repeats it), or any xdotool key name (Return, Left, BackSpace, Tab). --window captures
# the window of that title (「成績」) instead of the main window; --crop cuts the picture to
# WIDTHxHEIGHT+X+Y of the window.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"; shift
keys=""
wait=3
program="$here/build/src/mirukadora"
scale=1
args=""
window_title="ミルカドラ"
crop=""
while (($#)); do
  case "$1" in
    --keys) keys="$2"; shift 2 ;;
    --wait) wait="$2"; shift 2 ;;
    --program) program="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    --args) args="$2"; shift 2 ;;
    --window) window_title="$2"; shift 2 ;;
    --crop) crop="$2"; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[[ "$out" = /* ]] || out="$PWD/$out"

export SCREENSHOT_OUT="$out" SCREENSHOT_KEYS="$keys" SCREENSHOT_WAIT="$wait" SCREENSHOT_PROGRAM="$program"
export SCREENSHOT_SCALE="$scale" SCREENSHOT_ARGS="$args" SCREENSHOT_TITLE="$window_title"
export SCREENSHOT_CROP="$crop"
xvfb-run -a -s "-screen 0 2048x1600x24 -dpi 96" bash -c '
  export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
  # A window manager gives the keys to the window in front, as on a desktop.
  wm=""
  if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & wm=$!; sleep 0.5; fi
  # shellcheck disable=SC2086
  "$SCREENSHOT_PROGRAM" --scale "$SCREENSHOT_SCALE" $SCREENSHOT_ARGS &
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
  shown="$window"
  if [[ "$SCREENSHOT_TITLE" != "ミルカドラ" ]]; then
    shown=$(xdotool search --onlyvisible --name "^$SCREENSHOT_TITLE\$" | head -n 1 || true)
  fi
  if [[ -n "$shown" && -z "${SCREENSHOT_ROOT:-}" ]]; then import -window "$shown" "$SCREENSHOT_OUT"
  else import -window root "$SCREENSHOT_OUT"; fi
  if [[ -n "$SCREENSHOT_CROP" ]]; then convert "$SCREENSHOT_OUT" -crop "$SCREENSHOT_CROP" +repage "$SCREENSHOT_OUT"; fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [[ -n "$wm" ]]; then kill "$wm" 2>/dev/null || true; fi
'
echo "wrote $out"
