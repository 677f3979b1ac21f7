#!/usr/bin/env bash
# Lets `apt-get source` fetch Debian's own source packages of GiNaC and CLN: adds a deb-src entry
# beside every deb entry this machine already uses (the same mirrors, suites and components), unless
# source entries are already there. Run as root (setup.sh does).
set -euo pipefail

target=/etc/apt/sources.list.d/mirukadora-sources.sources

have_source_entries() {
  grep -qsE '^\s*Types:.*\bdeb-src\b' /etc/apt/sources.list.d/*.sources ||
    grep -qsE '^\s*deb-src\s' /etc/apt/sources.list /etc/apt/sources.list.d/*.list
}

if have_source_entries; then
  exit 0
fi

{
  # deb822 files: every stanza of type deb, again as deb-src.
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$f" && "$f" != "$target" ]] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:([^\n]* )?deb( |\n|$)/ && !/(^|\n)Enabled: *no/ {
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
  done
  # One-line entries: "deb [options] uri suite components".
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$f" ]] || continue
    awk '$1 == "deb" {
           opts = ""; i = 2
           if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++ }
           printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
           for (j = i + 2; j <= NF; j++) printf " %s", $j
           if (opts ~ /signed-by=/) { match(opts, /signed-by=[^] ]*/); printf "\nSigned-By: %s", substr(opts, RSTART + 10, RLENGTH - 10) }
           printf "\n\n" }' "$f"
  done
} >"$target.new"

if [[ -s "$target.new" ]]; then
  mv "$target.new" "$target"
  echo "Added Debian source entries in $target"
else
  rm -f "$target.new"
  echo "No Debian package entries to add sources for; apt-get source will not work" >&2
  exit 1
fi
