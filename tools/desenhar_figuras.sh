#!/usr/bin/env bash
# Draws the shape pictures of the CG&MI tab header and the two About-tab logos into
# resources/. Needs ImageMagick. Run again after changing a drawing and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/../resources"
mkdir -p error

COR=purple
CONTORNO='#3a003a'
# One 48 x 48 picture: the shape filled as the plot fills it, its centroid in orange.
figura() {  # file, ImageMagick draw primitive, centroid x, centroid y
  convert -size 48x48 xc:'#d9d9d9' \
    -fill "$COR" -stroke "$CONTORNO" -strokewidth 1.5 -draw "$2" \
    -fill orange -stroke '#7a4a00' -strokewidth 1 -draw "circle $3,$4 $(($3 + 3)),$4" \
    "error/$1"
}

figura retangulo.png  "rectangle 8,12 40,36"                      24 24
figura triangulo1.png "polygon 6,42 6,6 42,42"                    18 30   # right angle lower left
figura triangulo2.png "polygon 6,6 42,6 42,42"                    30 18   # upper right
figura triangulo3.png "polygon 6,42 42,42 42,6"                   30 30   # lower right
figura triangulo4.png "polygon 6,6 42,6 6,42"                     18 18   # upper left
figura circulo.png    "circle 24,24 24,6"                         24 24
figura sc1.png        "path 'M 4,14 A 20,20 0 0,0 44,14 Z'"       24 22   # below the diameter
figura sc4.png        "path 'M 4,34 A 20,20 0 0,1 44,34 Z'"       24 26   # above
figura sc3.png        "path 'M 34,4 A 20,20 0 0,0 34,44 Z'"       26 24   # left of it
figura sc2.png        "path 'M 14,4 A 20,20 0 0,1 14,44 Z'"       22 24   # right of it
figura q2.png         "path 'M 42,42 L 42,6 A 36,36 0 0,0 6,42 Z'" 27 27  # corner lower right
figura q1.png         "path 'M 6,42 L 42,42 A 36,36 0 0,0 6,6 Z'"  21 27  # corner lower left
figura q3.png         "path 'M 42,6 L 6,6 A 36,36 0 0,0 42,42 Z'"  27 21  # corner upper right
figura q4.png         "path 'M 6,6 L 6,42 A 36,36 0 0,0 42,6 Z'"   21 21  # corner upper left

# Logos of the About tab: an emblem of the fictional institution and of its campus.
logo() {  # file, ring colour, caption
  convert -size 220x150 xc:none \
    -fill "$2" -stroke '#202020' -strokewidth 3 -draw "circle 110,62 110,8" \
    -fill '#d9d9d9' -stroke '#202020' -strokewidth 2 -draw "polygon 110,22 144,84 76,84" \
    -fill "$2" -stroke none -draw "rectangle 100,58 120,84" \
    -fill '#202020' -font DejaVu-Sans-Bold -pointsize 16 -gravity south -annotate +0+4 "$3" \
    "$1"
}
logo Dravona.png        '#3c5a8c' 'DRAVONA'
logo DravonaPellwyn.png '#5a8c3c' 'DRAVONA PELLWYN'
