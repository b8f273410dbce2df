#!/usr/bin/env bash
# Under a window manager (openbox), the launcher lies inside the screen, frame included,
# from its first show: on a 1366 x 768 screen its frame (_NET_FRAME_EXTENTS round the
# window's geometry) lies inside the screen, and still does after a discipline is opened;
# on 1920 x 1080, which holds the whole window, it is 1342 x 959 with its frame's top
# left corner at (173, 14).
#   tools/testar_moldura_openbox.sh BUILD_DIR   (ctest runs it as "moldura_openbox")
# Needs Xvfb (xvfb-run), openbox, xdotool, xprop and xwininfo.
set -euo pipefail
programa=$(realpath "${1:?usage: tools/testar_moldura_openbox.sh BUILD_DIR}")/bin/quarvel
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export programa tmp

# One screen: WIDTH HEIGHT, the check to make at the first show, and whether to open a
# discipline afterwards.
na_tela() {
  xvfb-run -a -s "-screen 0 ${1}x${2}x24" bash -s "$@" <<'FIM'
set -euo pipefail
largura=$1 altura=$2 verificar=$3 abrir=$4
falhar() { echo "moldura_openbox (${largura} x ${altura}): $*" >&2; exit 1; }
mkdir -p "$tmp/xdg" "$tmp/home" && chmod 700 "$tmp/xdg"
export XDG_RUNTIME_DIR=$tmp/xdg HOME=$tmp/home
pid=
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $pid $wm 2>/dev/null || true' EXIT
for _ in $(seq 40); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.25
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || falhar "openbox did not start"

"$programa" >/dev/null 2>"$tmp/erros" &
pid=$!
janela=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quarvel$' | head -n1)
[ -n "$janela" ] || falhar "the window did not show"

# "LEFT TOP RIGHT BOTTOM INSIDE_WIDTH INSIDE_HEIGHT" of the frame and the window inside it,
# right and bottom exclusive; nothing while the window manager has not framed it yet.
moldura() {
  local extensoes x y w h
  extensoes=$(xprop -id "$janela" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
  [ -n "$extensoes" ] || return 0
  set -- $extensoes  # left right top bottom
  eval "$(xwininfo -id "$janela" | sed -n \
    -e 's/^ *Absolute upper-left X: *\(-\{0,1\}[0-9]*\)/x=\1/p' \
    -e 's/^ *Absolute upper-left Y: *\(-\{0,1\}[0-9]*\)/y=\1/p' \
    -e 's/^ *Width: *\([0-9]*\)/w=\1/p' -e 's/^ *Height: *\([0-9]*\)/h=\1/p')"
  echo "$((x - $1)) $((y - $3)) $((x + w + $2)) $((y + h + $4)) $w $h"
}
dentro() { [ $# -eq 6 ] && [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$3" -le "$largura" ] && [ "$4" -le "$altura" ]; }
inteira() { [ $# -eq 6 ] && [ "$1 $2 $5 $6" = "173 14 1342 959" ]; }
descrever() { echo "frame $(moldura | awk '{ printf "(%s, %s) to (%s, %s), window %s x %s", $1, $2, $3, $4, $5, $6 }')"; }
# Waits for the frame to satisfy the check, then checks that it still does a second later.
esperar() {  # CHECK WHAT
  for _ in $(seq 40); do
    if "$1" $(moldura); then
      sleep 1
      "$1" $(moldura) && return 0
      falhar "$2: it left the screen again: $(descrever)"
    fi
    sleep 0.25
  done
  falhar "$2: $(descrever)"
}

esperar "$verificar" "at the first show"
if [ "$abrir" = sim ]; then
  # "Mecânica dos Solos", the second button of the window's first row.
  xdotool mousemove --window "$janela" 500 60 click 1
  sleep 1
  esperar "$verificar" "after opening a discipline"
fi
kill -0 "$pid" 2>/dev/null || { cat "$tmp/erros" >&2; falhar "the program ended"; }
echo "moldura_openbox (${largura} x ${altura}): $(descrever)"
FIM
}

na_tela 1366 768 dentro sim
na_tela 1920 1080 inteira nao
