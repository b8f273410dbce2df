#!/usr/bin/env bash
# Draws resources/Pilar.png: a prismatic timber column seen in perspective, with the
# section sides L and C and the height H marked as the column page's captions name
# them. Run once; the PNG is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
fonte=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
convert -size 400x620 xc:white -strokewidth 2 \
  -fill '#d9a86c' -stroke '#5a3a1a' -draw 'polygon 110,130 230,130 300,80 180,80' \
  -fill '#c08a4e' -draw 'polygon 110,130 230,130 230,540 110,540' \
  -fill '#9c6a34' -draw 'polygon 230,130 300,80 300,490 230,540' \
  -stroke '#8a5a2a' -strokewidth 1 -fill none \
  -draw 'line 135,140 137,530' -draw 'line 165,140 162,530' -draw 'line 200,140 203,530' \
  -draw 'line 250,130 250,520' -draw 'line 275,110 276,500' \
  -draw 'ellipse 205,105 28,9 0,360' -draw 'ellipse 205,105 14,4 0,360' \
  -stroke '#1f3f8f' -strokewidth 2 \
  -draw 'line 110,552 110,590' -draw 'line 230,552 230,590' -draw 'line 110,578 230,578' \
  -draw 'line 240,545 275,597' -draw 'line 305,495 340,547' -draw 'line 266,584 331,538' \
  -draw 'line 98,130 40,130' -draw 'line 98,540 40,540' -draw 'line 55,130 55,540' \
  -fill '#1f3f8f' \
  -draw 'polygon 110,578 122,573 122,583' -draw 'polygon 230,578 218,573 218,583' \
  -draw 'polygon 266,584 273,573 279,581' -draw 'polygon 331,538 318,541 324,549' \
  -draw 'polygon 55,130 50,142 60,142' -draw 'polygon 55,540 50,528 60,528' \
  -stroke none -font "$fonte" -pointsize 30 \
  -draw "text 160,614 'L'" -draw "text 318,590 'C'" -draw "text 14,346 'H'" \
  -trim +repage -bordercolor white -border 12 -depth 8 resources/Pilar.png
echo "resources/Pilar.png"
