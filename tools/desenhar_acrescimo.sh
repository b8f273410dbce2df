#!/usr/bin/env bash
# Draws the stress-increment tab's load-case sketches (ts1.png..ts6.png) and the
# circle's coefficient tables (tabcoefA.png, tabcoefB.png) into resources/.
# Needs a built tree (build/) for the coefficient library. Run again after changing a
# drawing and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target quarvel_mecanica_dos_solos_calculos quarvel_numeros >/dev/null
saida=$(mktemp -d)
trap 'rm -rf "$saida"' EXIT
# The calculations before the number kit they use.
libs="$(find build -name libquarvel_mecanica_dos_solos_calculos.a) $(find build -name libquarvel_numeros.a)"
g++ -std=c++20 -O1 -fPIC -Isrc $(pkg-config --cflags Qt6Gui) tools/desenhar_acrescimo.cpp \
  $libs $(pkg-config --libs Qt6Gui fmt 2>/dev/null || pkg-config --libs Qt6Gui) -o "$saida/desenhar"
QT_QPA_PLATFORM=offscreen "$saida/desenhar" resources
echo "desenhados em resources/"
