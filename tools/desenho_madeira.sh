# Sourced by desenhar_pilar.sh and desenhar_viga.sh: what both timber pictures share.
# A picture gathers its ImageMagick drawing options in the array `desenho`, in
# drawing order, and `gravar` writes it.
fonte=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
desenho=()

# Appends one -draw per primitive, in the current colours.
tracar() {  # primitive...
  local p
  for p; do desenho+=(-draw "$p"); done
}

# The member in perspective: its top, front and side faces from light to dark wood
# with brown edges, then its grain and knots in thin lines.
pecaDeMadeira() {  # top-face points, front-face points, side-face points, grain primitive...
  desenho+=(-strokewidth 2
    -fill '#d9a86c' -stroke '#5a3a1a' -draw "polygon $1"
    -fill '#c08a4e' -draw "polygon $2"
    -fill '#9c6a34' -draw "polygon $3"
    -stroke '#8a5a2a' -strokewidth 1 -fill none)
  shift 3
  tracar "$@"
}

# Dimension marks in blue: their lines, then the arrowheads, then the letters the
# pages' captions use, in 30 pt bold.
linhasDeCota() { desenho+=(-stroke '#1f3f8f' -strokewidth 2); tracar "$@"; }
setasDeCota() { desenho+=(-fill '#1f3f8f'); tracar "$@"; }
letrasDeCota() { desenho+=(-stroke none -font "$fonte" -pointsize 30); tracar "$@"; }

# Draws on a white canvas of the given size, trims it to the drawing with a 12 px
# white border and writes the 8-bit PNG.
gravar() {  # canvas size WxH, output file
  convert -size "$1" xc:white "${desenho[@]}" -trim +repage -bordercolor white -border 12 -depth 8 "$2"
  echo "$2"
}
