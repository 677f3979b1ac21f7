#!/usr/bin/env bash
# Writes SITE/service_worker.js: the list of the site's files with the SHA-256 of each, the version
# key (the hash of that list, so that a build changing any file is a new version) and then the
# worker itself (WORKER_SOURCE). Left unchanged when the list is, so that a rebuild changing
# nothing is no new version. The music of the regions is kept on first use, not at install: all of
# it would more than double the bytes of a first visit.
# Usage: offline_files.sh SITE WORKER_SOURCE
set -euo pipefail
site=$1
source=$2
out=$site/service_worker.js
[[ -f $site/index.html ]] || { echo "offline_files.sh: $site/index.html is missing: no site to list" >&2; exit 1; }
[[ -f $source ]] || { echo "offline_files.sh: the worker $source is missing" >&2; exit 1; }

list=$(cd "$site" && find . -type f ! -name '.*' ! -name 'service_worker.js' ! -name '*.tmp.*' -printf '%P\n' |
  LC_ALL=C sort | while IFS= read -r file; do
    case $file in
      *[\'\\]*) echo "offline_files.sh: $site/$file: a quote or backslash in a file name" >&2; exit 1 ;;
      sound/MCI/?bgm.m4a) when=first-use ;;
      *) when=install ;;
    esac
    printf "  ['%s', '%s', '%s'],\n" "$file" "$(sha256sum "$file" | cut -d' ' -f1)" "$when"
  done)
version=$(printf '%s\n' "$list" | sha256sum | cut -c1-16)

tmp=$(mktemp "$site/.service_worker.XXXXXX")
trap 'rm -f "$tmp"' EXIT
{
  echo "// Written by scripts/web/offline_files.sh when the site was built: its files, their SHA-256,"
  echo "// whether each is kept at install or on first use, and the version they make."
  echo "const OFFLINE_VERSION = '$version';"
  echo "const OFFLINE_FILES = ["
  printf '%s\n' "$list"
  echo "];"
  echo
  cat "$source"
} >"$tmp"
chmod 644 "$tmp"
if cmp -s "$tmp" "$out"; then exit 0; fi
mv "$tmp" "$out"
