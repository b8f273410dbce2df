#!/usr/bin/env bash
# Draws resources/Viga.png: a simply supported timber beam seen in perspective, under a
# uniform load, with the section sides L and H and the span C marked as the beam
# pages' captions name them. Run once; the PNG is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
fonte=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
setas=""
for x in 110 170 230 290 350 410 470 530; do
  setas+=" -draw 'line $x,70 $x,128' -draw 'polygon $x,138 $((x - 6)),124 $((x + 6)),124'"
done
eval convert -size 700x380 xc:white -strokewidth 2 \
  -fill "'#d9a86c'" -stroke "'#5a3a1a'" -draw "'polygon 80,170 560,170 610,140 130,140'" \
  -fill "'#c08a4e'" -draw "'polygon 80,170 560,170 560,240 80,240'" \
  -fill "'#9c6a34'" -draw "'polygon 560,170 610,140 610,210 560,240'" \
  -stroke "'#8a5a2a'" -strokewidth 1 -fill none \
  -draw "'line 90,185 550,183'" -draw "'line 90,205 550,208'" -draw "'line 90,225 550,223'" \
  -draw "'ellipse 300,196 30,8 0,360'" -draw "'ellipse 300,196 14,3 0,360'" \
  -draw "'ellipse 585,190 12,20 0,360'" -draw "'ellipse 585,190 5,9 0,360'" \
  -stroke "'#404040'" -strokewidth 2 -fill "'#a0a0a0'" \
  -draw "'polygon 120,240 100,275 140,275'" -draw "'line 88,280 152,280'" \
  -draw "'polygon 520,240 500,268 540,268'" -draw "'circle 508,274 508,279'" -draw "'circle 532,274 532,279'" \
  -draw "'line 488,283 552,283'" \
  -stroke "'#b02020'" -strokewidth 2 -fill "'#b02020'" -draw "'line 110,70 530,70'" $setas \
  -stroke "'#1f3f8f'" -strokewidth 2 \
  -draw "'line 120,290 120,335'" -draw "'line 520,290 520,335'" -draw "'line 120,322 520,322'" \
  -draw "'line 68,170 30,170'" -draw "'line 68,240 30,240'" -draw "'line 42,170 42,240'" \
  -draw "'line 572,250 618,220'" -draw "'line 560,252 566,262'" -draw "'line 610,222 616,232'" \
  -fill "'#1f3f8f'" \
  -draw "'polygon 120,322 132,317 132,327'" -draw "'polygon 520,322 508,317 508,327'" \
  -draw "'polygon 42,170 37,182 47,182'" -draw "'polygon 42,240 37,228 47,228'" \
  -draw "'polygon 572,250 579,240 584,248'" -draw "'polygon 618,220 606,222 611,230'" \
  -stroke none -font "$fonte" -pointsize 30 \
  -draw "\"text 308,366 'C'\"" -draw "\"text 6,216 'H'\"" -draw "\"text 624,262 'L'\"" \
  -fill "'#b02020'" -pointsize 24 -draw "\"text 250,56 'Ng, Nq'\"" \
  -trim +repage -bordercolor white -border 12 -depth 8 resources/Viga.png
echo "resources/Viga.png"
