#!/usr/bin/env bash
# Saves a figure through the Save tool as a user of a GNOME, Xfce, Cinnamon or MATE
# desktop does: there Qt takes the GTK3 platform theme, and the Save tool opens GTK's
# file chooser, which paints and takes keys only on GLib's event loop.
#   tools/testar_salvar_figura.sh BUILD_DIR     (ctest runs it as the test "salvar_figura")
# Under Xvfb at 1920 x 1080, with no window manager: opens "Cálculo Numérico", computes
# the bisection of x**2-2 on [0, 2], presses Save in the plot window, types a full path
# into the chooser and checks that a readable PNG was written there.
# Needs Xvfb (xvfb-run), xdotool, ImageMagick, qt6-gtk-platformtheme.
set -euo pipefail
build=$(realpath "${1:?usage: tools/testar_salvar_figura.sh BUILD_DIR}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/casa" "$tmp/xdg" "$tmp/saida" && chmod 700 "$tmp/xdg"
export tmp build

xvfb-run -a -s '-screen 0 1920x1080x24' bash -s <<'FIM' || { cat "$tmp/erros" >&2; exit 1; }
set -euo pipefail
falhar() { echo "salvar_figura: $*" >&2; exit 1; }
# A home of its own: the chooser keeps its recent files and settings there.
HOME=$tmp/casa XDG_RUNTIME_DIR=$tmp/xdg QT_QPA_PLATFORMTHEME=gtk3 XDG_CURRENT_DESKTOP=GNOME \
  "$build/bin/quarvel" >"$tmp/saida.txt" 2>"$tmp/erros" &
programa=$!
trap 'kill $programa 2>/dev/null || true' EXIT
janela() { timeout "${2:-30}" xdotool search --sync --onlyvisible --name "$1" | head -n1; }
raiz=$(janela '^Quarvel$')
[ -n "$raiz" ] || falhar "the root window did not show"

# "Cálculo Numérico" fills the launcher's third row; its buttons are a quarter of the screen.
xdotool mousemove --window "$raiz" 240 675 click 1
sleep 2
xdotool mousemove --window "$raiz" 208 39 click 1      # the "Bisseção" tab
sleep 1
xdotool mousemove --window "$raiz" 809 135 click 1     # the function's entry
xdotool type --delay 20 'x**2-2'
for valor in 0 2 20 0.0001; do
  xdotool key Tab
  xdotool type --delay 20 "$valor"
done
xdotool key Tab space                                  # "Calcular"
figura=$(janela '^Figure 1$')
[ -n "$figura" ] || falhar "the bisection opened no plot window"
sleep 1
xdotool mousemove --window "$figura" 231 498 click 1   # the toolbar's Save tool
dialogo=$(janela '^Save the figure$' 15)
[ -n "$dialogo" ] || falhar "the Save tool opened no dialog"
sleep 2
# The chooser opens with the name field focused on "Figure_1.png".
xdotool key ctrl+a
xdotool type --delay 20 "$tmp/saida/figura.png"
xdotool key Return
for _ in $(seq 20); do
  [ -s "$tmp/saida/figura.png" ] && break
  sleep 0.5
done
[ -s "$tmp/saida/figura.png" ] || falhar "nothing was written: the file chooser took no keys"
sleep 0.5
FIM

formato=$(identify -format '%m %wx%h' "$tmp/saida/figura.png") ||
  { echo "salvar_figura: the file written is not a readable image" >&2; exit 1; }
[ "$formato" = "PNG 640x480" ] ||
  { echo "salvar_figura: wrote $formato, not a 640 x 480 PNG" >&2; exit 1; }
echo "salvar_figura: the GTK chooser saved the bisection figure as a $formato"
