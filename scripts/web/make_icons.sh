#!/usr/bin/env bash
# The icons a browser installs the page with, from the desktop's (GRA1/icon*.png): its 512-pixel
# icon as it is, and 192 pixels and the 180 of an iPad's home screen drawn from the 32-pixel one by
# whole factors, so that its pixels stay sharp. The home screen's is opaque (an iPad would fill
# the corners black), the shield on the colour of the title screen.
# Usage: make_icons.sh GRA1_FOLDER SITE_FOLDER
set -euo pipefail
icons=$1
site=$2
for size in 32 512; do
  [[ -f $icons/icon$size.png ]] || { echo "make_icons.sh: $icons/icon$size.png is missing" >&2; exit 1; }
done
cp "$icons/icon512.png" "$site/icon512.png"
ffmpeg -nostdin -loglevel error -y -i "$icons/icon32.png" -vf scale=192:192:flags=neighbor \
  -pix_fmt rgba "$site/icon192.png.tmp.png"
ffmpeg -nostdin -loglevel error -y -f lavfi -i color=c=0x000080:s=180x180 -i "$icons/icon32.png" \
  -filter_complex "[1]scale=160:160:flags=neighbor[shield];[0][shield]overlay=10:10:format=auto" \
  -frames:v 1 -pix_fmt rgb24 "$site/apple-touch-icon.png.tmp.png"
mv "$site/icon192.png.tmp.png" "$site/icon192.png"
mv "$site/apple-touch-icon.png.tmp.png" "$site/apple-touch-icon.png"
