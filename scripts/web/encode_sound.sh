#!/usr/bin/env bash
# Encodes the game's waves for the page: AAC in MP4, which Safari on iPadOS and Chrome both decode.
# A wave already encoded and not older than its source is kept.
# Usage: encode_sound.sh DATA_FOLDER SITE_FOLDER
set -euo pipefail
data=$1
site=$2
mkdir -p "$site/sound/MCI"
for wave in "$data"/MCI/*.wav "$data"/MCI/*.WAV; do
  [[ -f $wave ]] || continue
  name=$(basename "${wave%.*}")
  out=$site/sound/MCI/$name.m4a
  if [[ -f $out && ! $wave -nt $out ]]; then continue; fi
  ffmpeg -nostdin -loglevel error -y -i "$wave" -c:a aac -b:a 96k -movflags +faststart "$out.tmp.m4a"
  mv "$out.tmp.m4a" "$out"
done
