#!/usr/bin/env bash
# Draws resources/Pilar.png: a prismatic timber column seen in perspective, with the
# section sides L and C and the height H marked as the column page's captions name
# them. Run once; the PNG is committed.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/desenho_madeira.sh
pecaDeMadeira '110,130 230,130 300,80 180,80' '110,130 230,130 230,540 110,540' \
  '230,130 300,80 300,490 230,540' \
  'line 135,140 137,530' 'line 165,140 162,530' 'line 200,140 203,530' \
  'line 250,130 250,520' 'line 275,110 276,500' \
  'ellipse 205,105 28,9 0,360' 'ellipse 205,105 14,4 0,360'
linhasDeCota \
  'line 110,552 110,590' 'line 230,552 230,590' 'line 110,578 230,578' \
  'line 240,545 275,597' 'line 305,495 340,547' 'line 266,584 331,538' \
  'line 98,130 40,130' 'line 98,540 40,540' 'line 55,130 55,540'
setasDeCota \
  'polygon 110,578 122,573 122,583' 'polygon 230,578 218,573 218,583' \
  'polygon 266,584 273,573 279,581' 'polygon 331,538 318,541 324,549' \
  'polygon 55,130 50,142 60,142' 'polygon 55,540 50,528 60,528'
letrasDeCota "text 160,614 'L'" "text 318,590 'C'" "text 14,346 'H'"
gravar 400x620 resources/Pilar.png
