#!/usr/bin/env bash
# The root window follows a screen that changes while the program runs, at the next
# opening of a discipline: on a 1920 x 1080 screen it is 1342 x 959 at (173, 14); once
# the screen has become 1366 x 768 (xrandr) it lies inside it; back at 1920 x 1080 it
# is 1342 x 959 at (173, 14) again.
#   tools/testar_mudanca_de_tela.sh BUILD_DIR   (ctest runs it as "mudanca_de_tela")
# Needs Xvfb (xvfb-run), xdotool and xrandr.
set -euo pipefail
programa=$(realpath "${1:?usage: tools/testar_mudanca_de_tela.sh BUILD_DIR}")/bin/quarvel
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export programa tmp

xvfb-run -a -s '-screen 0 1920x1080x24' bash -s <<'FIM'
set -euo pipefail
falhar() { echo "mudanca_de_tela: $*" >&2; exit 1; }
mkdir -p "$tmp/xdg" && chmod 700 "$tmp/xdg"
XDG_RUNTIME_DIR=$tmp/xdg "$programa" >/dev/null 2>"$tmp/erros" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
janela=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quarvel$' | head -n1)
[ -n "$janela" ] || falhar "the window did not show"

geometria() {  # "X Y WIDTH HEIGHT" of the window's inside (no window manager: no frame)
  eval "$(xdotool getwindowgeometry --shell "$janela")"
  echo "$X $Y $WIDTH $HEIGHT"
}
# Waits for the window's geometry to satisfy `$1 X Y WIDTH HEIGHT`.
esperar() {
  for _ in $(seq 40); do
    "$1" $(geometria) && return 0
    sleep 0.25
  done
  falhar "$2: the window is at $(geometria)"
}
inteira() { [ "$1 $2 $3 $4" = "173 14 1342 959" ]; }
dentro_de_1366x768() { [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(($1 + $3)) -le 1366 ] && [ $(($2 + $4)) -le 768 ]; }
tela() {  # WIDTHxHEIGHT: the screen's mode, added first when it is new
  local modo=$1
  if ! xrandr | grep -q "^ *$modo "; then
    xrandr --newmode "$modo" 0 ${modo%x*} ${modo%x*} ${modo%x*} ${modo%x*} ${modo#*x} ${modo#*x} ${modo#*x} ${modo#*x}
    xrandr --addmode screen "$modo"
  fi
  xrandr --output screen --mode "$modo"
}
# Opens "Mecânica dos Solos" (second launcher button, in the window's first row) and
# goes back with "Voltar", at the window's top left.
abrir() { xdotool mousemove --window "$janela" 500 60 click 1; }
voltar() { sleep 0.5; xdotool mousemove --window "$janela" 15 10 click 1; sleep 0.5; }

abrir
esperar inteira "opened on 1920 x 1080"
voltar
tela 1366x768
abrir
esperar dentro_de_1366x768 "opened after the screen became 1366 x 768"
voltar
tela 1920x1080
abrir
esperar inteira "opened after the screen became 1920 x 1080 again"
voltar
kill -0 $pid 2>/dev/null || { cat "$tmp/erros" >&2; falhar "the program ended"; }
echo "mudanca_de_tela: 1920 x 1080, 1366 x 768 and back, each taken at the next opening"
FIM
