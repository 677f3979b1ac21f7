#!/usr/bin/env bash
# Holds every window of src/ to its one name, the form name the data and the tests use: its class
# is that name capitalised, declared in <room>/<form>.h, and names its form so; its controls are
# laid out in <room>/<form>_layout.cpp; a class of a higher room that answers the window's events
# is <Form>Events in <room>/<form>_events.h; a base class split off a window is <Form><Part>.
#   scripts/check_window_names.sh [SOURCE_ROOT]
#   scripts/check_window_names.sh --self-test   plants misnamed windows in a copy, expects each found
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

if [[ "${1:-}" == "--self-test" ]]; then
  copy="$(mktemp -d)"
  trap 'rm -rf "$copy"' EXIT
  cp -r "$here/src" "$copy/"
  "$0" "$copy" >/dev/null || { echo "the windows of the clean tree do not pass"; exit 1; }
  # Each plant: a file, what is written into it, and what the check must say of it.
  plants=(
    "src/services/progress_window.h|class Progress : public base::Form {};|src/services/progress_window.h: the window class Progress belongs in services/progress.h"
    "src/events/monw.cpp|events::Monw::Monw(world::Game& g) : Form(\"crests\"), game_(g) {}|src/events/monw.h: the class Monw names its form crests, not monw"
    "src/shell/frame.h|class MainFrame : public world::Rpgw {};|src/shell/frame.h: MainFrame stands over the window Rpgw: it is RpgwEvents"
    "src/events/signw.h|class Signw : public base::Form {};|src/events/signw.h: the window Signw has no table events/signw_layout.cpp"
  )
  for plant in "${plants[@]}"; do
    IFS='|' read -r file text said <<<"$plant"
    cp -r "$here/src" "$copy/planted"
    rm -rf "$copy/src"
    mv "$copy/planted" "$copy/src"
    printf '%s\n' "$text" >>"$copy/$file"
    if out="$("$0" "$copy" 2>&1)"; then
      echo "a planted misnamed window was not found: $file"
      exit 1
    fi
    grep -qF "$said" <<<"$out" || {
      echo "the planted window in $file was not named as expected: $out"
      exit 1
    }
  done
  echo "every planted misnamed window was found"
  exit 0
fi

root="${1:-$here}"

# PracwKeypad -> pracw_keypad
snake() { sed -E 's/([a-z0-9])([A-Z])/\1_\2/g' <<<"$1" | tr '[:upper:]' '[:lower:]'; }

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

# Every class of a room's header that derives from another class whose name begins with a capital.
declare -A base_of file_of
while IFS=: read -r file declaration; do
  read -r _ name _ _ base <<<"${declaration/ final/}"
  base_of[$name]="${base##*::}"
  file_of[$name]="${file#"$root"/src/}"
done < <(grep -rHoE '^class [A-Z][A-Za-z0-9]* (final )?: public [A-Za-z:]*[A-Z][A-Za-z0-9]*' \
  "$root"/src/*/ --include='*.h' || true)

is_window() {
  local name="$1"
  while [[ -n "${base_of[$name]:-}" ]]; do
    [[ "${base_of[$name]}" == "Form" ]] && return 0
    name="${base_of[$name]}"
  done
  return 1
}

# A window's base class that is a part of it (PracwKeypad under Pracw) names the window's form.
declare -A window_of
for name in "${!base_of[@]}"; do
  base="${base_of[$name]}"
  [[ "$base" == "$name"?* ]] && window_of[$base]="$name"
done

# The form each class's constructor names: "Class form" for every "Class::Class(...) : Form("form")".
declare -A form_of
while read -r class form; do
  form_of[$class]="$form"
done < <(find "$root/src" -name '*.cpp' -exec perl -0777 -ne \
  'while (/\b(\w+)::\1\([^)]*\)\s*:\s*Form\("([^"]*)"\)/g) { print "$1 $2\n" }' {} +)

for name in $(printf '%s\n' "${!base_of[@]}" | sort); do
  is_window "$name" || continue
  file="${file_of[$name]}"
  room="${file%%/*}"
  stem="$(basename "$file" .h)"
  [[ "$stem" == "$(snake "$name")" ]] ||
    fault "src/$file: the window class $name belongs in $room/$(snake "$name").h"
  base="${base_of[$name]}"
  if [[ "$base" != "Form" ]]; then
    [[ "$name" == "${base}Events" || "$base" == "$name"?* ]] ||
      fault "src/$file: $name stands over the window $base: it is ${base}Events if it answers the events, else one class with $base"
    continue
  fi
  window="${window_of[$name]:-$name}"
  form="$(tr '[:upper:]' '[:lower:]' <<<"$window")"
  [[ -z "${form_of[$name]:-}" || "${form_of[$name]}" == "$form" ]] ||
    fault "src/$file: the class $name names its form ${form_of[$name]}, not $form"
  [[ -f "$root/src/$room/${form}_layout.cpp" ]] ||
    fault "src/$file: the window $name has no table $room/${form}_layout.cpp"
done

if ((faults > 0)); then
  echo "$faults fault(s) against the one name of each window"
  exit 1
fi
echo "every window of src/ goes by its form name"
