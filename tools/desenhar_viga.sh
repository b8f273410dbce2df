#!/usr/bin/env bash
# Draws resources/Viga.png: a simply supported timber beam seen in perspective, under a
# uniform load, with the section sides L and H and the span C marked as the beam
# pages' captions name them. Run once; the PNG is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/desenho_madeira.sh
pecaDeMadeira '80,170 560,170 610,140 130,140' '80,170 560,170 560,240 80,240' \
  '560,170 610,140 610,210 560,240' \
  'line 90,185 550,183' 'line 90,205 550,208' 'line 90,225 550,223' \
  'ellipse 300,196 30,8 0,360' 'ellipse 300,196 14,3 0,360' \
  'ellipse 585,190 12,20 0,360' 'ellipse 585,190 5,9 0,360'
# The supports: a pin at the left, a roller at the right.
desenho+=(-stroke '#404040' -strokewidth 2 -fill '#a0a0a0')
tracar 'polygon 120,240 100,275 140,275' 'line 88,280 152,280' \
  'polygon 520,240 500,268 540,268' 'circle 508,274 508,279' 'circle 532,274 532,279' \
  'line 488,283 552,283'
# The uniform load: a line over the beam and eight arrows down to it.
desenho+=(-stroke '#b02020' -strokewidth 2 -fill '#b02020')
tracar 'line 110,70 530,70'
for x in 110 170 230 290 350 410 470 530; do
  tracar "line $x,70 $x,128" "polygon $x,138 $((x - 6)),124 $((x + 6)),124"
done
linhasDeCota \
  'line 120,290 120,335' 'line 520,290 520,335' 'line 120,322 520,322' \
  'line 68,170 30,170' 'line 68,240 30,240' 'line 42,170 42,240' \
  'line 572,250 618,220' 'line 560,252 566,262' 'line 610,222 616,232'
setasDeCota \
  'polygon 120,322 132,317 132,327' 'polygon 520,322 508,317 508,327' \
  'polygon 42,170 37,182 47,182' 'polygon 42,240 37,228 47,228' \
  'polygon 572,250 579,240 584,248' 'polygon 618,220 606,222 611,230'
letrasDeCota "text 308,366 'C'" "text 6,216 'H'" "text 624,262 'L'"
desenho+=(-fill '#b02020' -pointsize 24)
tracar "text 250,56 'Ng, Nq'"
gravar 700x380 resources/Viga.png
