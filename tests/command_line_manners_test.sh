#!/usr/bin/env bash
# Every program of the game, and every build tool, has the same manners on the command line, on a
# machine without a display: --help prints on standard output and ends with status 0, even with an
# argument after it; --version prints the name and the version; an unknown option is named on
# standard error, with nothing on standard output, and the status is 2.
# Usage: command_line_manners_test.sh VERSION NAME=PROGRAM...
set -uo pipefail
version="$1"
shift
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No display of any kind, as on a server or in a packaging chroot.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" XDG_DATA_HOME="$work/home/data"
mkdir -p -m 700 "$work/run"

# Each case: the arguments, the status, and what must stand on standard output or error.
cases=(
  "--help|0|out:--version"
  "--help some-file|0|out:--help"
  "-h|0|out:--help"
  "--version|0|out:NAME $version"
  "--no-such-option|2|err:no-such-option"
)
for entry in "$@"; do
  name="${entry%%=*}"
  program=$(realpath "${entry#*=}")
  for row in "${cases[@]}"; do
    IFS='|' read -r args want expect <<<"$row"
    expect="${expect//NAME/$name}"
    # shellcheck disable=SC2086
    (cd "$work" && timeout 30 "$program" $args >"$work/out" 2>"$work/err"); status=$?
    out=$(<"$work/out")
    err=$(<"$work/err")
    [[ $status -eq $want ]] || fail "$name $args ended with status $status, not $want: $out$err"
    case "$expect" in
      out:*) [[ "$out" == *"${expect#out:}"* ]] || fail "$name $args printed no '${expect#out:}' on standard output: $out"
             [[ -z "$err" ]] || fail "$name $args wrote on standard error: $err" ;;
      err:*) [[ "$err" == *"${expect#err:}"* ]] || fail "$name $args did not name '${expect#err:}' on standard error: $err"
             [[ -z "$out" ]] || fail "$name $args wrote on standard output: $out" ;;
    esac
  done
  [[ -z "$(ls -A "$work" | grep -v '^\(run\|home\|out\|err\)$')" ]] ||
    fail "$name left files behind: $(ls -A "$work")"
done
exit $((failures > 0))
