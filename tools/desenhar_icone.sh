#!/usr/bin/env bash
# Draws the desktop menu's icon (hicolor theme, 48, 128 and 256 pixels) into desktop/icones/
# from the window icon resources/Icone3.ico: the same yellow triangle on the blue rounded
# square, redrawn at 256 pixels so that the large sizes stay sharp. Needs ImageMagick.
# Run again after changing the drawing and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/../desktop"
mkdir -p icones

# The window icon's 64-pixel geometry, times 4.
grande=$(mktemp --suffix=.png)
trap 'rm -f "$grande"' EXIT
convert -size 256x256 xc:none \
  -fill '#2a5d8f' -draw 'roundrectangle 8,8 247,247 40,40' \
  -fill '#f2c14e' -draw 'polygon 130,48 212,204 48,204' \
  -fill '#2a5d8f' -draw 'polygon 130,112 166,180 94,180' \
  "PNG32:$grande"
for lado in 48 128 256; do
  convert "$grande" -resize "${lado}x${lado}" "PNG32:icones/quarvel-$lado.png"
done
