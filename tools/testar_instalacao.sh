#!/usr/bin/env bash
# Installs the built program into a temporary prefix and uses it as a desktop user would:
# the menu entry and icons are where the desktop looks and valid, the installed program,
# started from an unrelated folder, opens every discipline with every picture found,
# and `cpack -G DEB` builds a package with the same files, stripped, with its dependencies.
#   tools/testar_instalacao.sh BUILD_DIR        (ctest runs it as the test "instalacao")
# Needs Xvfb (xvfb-run), xdotool, xprop, ImageMagick, desktop-file-validate, dpkg-dev, file.
set -euo pipefail
build=$(realpath "${1:?usage: tools/testar_instalacao.sh BUILD_DIR}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falhar() { echo "instalacao: $*" >&2; exit 1; }

prefixo=$tmp/prefixo
cmake --install "$build" --prefix "$prefixo" >/dev/null

entrada=$prefixo/share/applications/quarvel.desktop
desktop-file-validate "$entrada" || falhar "quarvel.desktop is not valid"
for lado in 48 128 256; do
  icone=$prefixo/share/icons/hicolor/${lado}x${lado}/apps/quarvel.png
  file "$icone" | grep -q "PNG image data, $lado x $lado" || falhar "no ${lado}-pixel icon at $icone"
done

# One run of the installed program under Xvfb, from a folder that holds nothing of it;
# clicks the launcher buttons named (by column and row) and "Voltar" after each.
# Leaves its stdout in $tmp/saida, its stderr in $tmp/erros and the window's
# WM_CLASS and icon properties in $tmp/janela.
export tmp prefixo
executar() {  # "col,row" ...
  xvfb-run -a -s '-screen 0 1920x1080x24' bash -s "$@" <<'FIM'
set -euo pipefail
mkdir -p "$tmp/outra" "$tmp/xdg" && chmod 700 "$tmp/xdg" && cd "$tmp/outra"
XDG_RUNTIME_DIR=$tmp/xdg "$prefixo/bin/quarvel" >"$tmp/saida" 2>"$tmp/erros" &
programa=$!
trap 'kill $programa 2>/dev/null || true' EXIT
janela=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quarvel$' | head -n1)
[ -n "$janela" ] || { echo "instalacao: the window did not show" >&2; exit 1; }
xprop -id "$janela" WM_CLASS _NET_WM_ICON >"$tmp/janela"

foto() { import -window "$janela" "$1"; }
# How many pixels differ (compare may write the count as "1.0007e+06").
diferenca() { compare -metric AE "$1" "$2" null: 2>&1 | awk '{ printf "%d", $1 }' || true; }
# Waits until the window shows something else than $1 (a discipline opened, or closed).
esperar_mudanca() {
  for _ in $(seq 60); do
    sleep 0.5
    foto "$2"
    [ "$(diferenca "$1" "$2")" -gt 20000 ] && { sleep 0.5; foto "$2"; return 0; }
  done
  return 1
}
foto "$tmp/lancador.miff"
# The launcher's buttons are a quarter of the 1920 x 1080 screen; click their middles.
for botao in "$@"; do
  coluna=${botao%,*} linha=${botao#*,}
  xdotool mousemove --window "$janela" $((coluna * 480 + 240)) $((linha * 270 + 135)) click 1
  esperar_mudanca "$tmp/lancador.miff" "$tmp/disciplina.miff" ||
    { echo "instalacao: button $botao opened nothing" >&2; exit 1; }
  xdotool mousemove --window "$janela" 15 10 click 1  # "Voltar"
  esperar_mudanca "$tmp/disciplina.miff" "$tmp/lancador.miff" ||
    { echo "instalacao: \"Voltar\" after $botao did not return" >&2; exit 1; }
done
FIM
}

# The program reports a picture it cannot read on stderr, naming the file.
relatos() { grep -E '^(Quarvel|imagem): |\.(png|ico)' "$tmp/erros" || true; }

# Solid mechanics, soil mechanics, materials, timber, numerical methods.
executar 0,0 1,0 0,1 1,1 0,2 || { cat "$tmp/erros" >&2; falhar "the installed program failed"; }
[ -z "$(relatos)" ] || { cat "$tmp/erros" >&2; falhar "pictures reported missing"; }
grep -q '^nova largura: ' "$tmp/saida" || falhar "the timber pages showed no picture"
classe=$(sed -n 's/^StartupWMClass=//p' "$entrada")
grep -q "^WM_CLASS(STRING) = \".*\", \"$classe\"$" "$tmp/janela" ||
  falhar "window class $(head -n1 "$tmp/janela") does not match StartupWMClass=$classe"
grep -q '^_NET_WM_ICON(CARDINAL)' "$tmp/janela" || falhar "the window carries no icon"

# The same check sees a picture that is missing.
rm "$prefixo/share/quarvel/Pilar.png"
executar 1,1 || { cat "$tmp/erros" >&2; falhar "the installed program failed"; }
relatos | grep -q 'Pilar.png' || falhar "a missing picture went unreported"

# The package: built from the same install rules, listed, checked.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >/dev/null
pacote=$(ls "$tmp"/deb/quarvel_*.deb)
dpkg-deb --contents "$pacote" | tee "$tmp/conteudo"
for arquivo in ./usr/bin/quarvel ./usr/share/quarvel/Icone3.ico ./usr/share/quarvel/error/circulo.png \
               ./usr/share/applications/quarvel.desktop ./usr/share/icons/hicolor/48x48/apps/quarvel.png; do
  grep -q " $arquivo$" "$tmp/conteudo" || falhar "the package lacks $arquivo"
done
dependencias=$(dpkg-deb --field "$pacote" Depends)
echo "Depends: $dependencias"
for dependencia in libqt6widgets6 libqt6svg6 libc6 qt6-qpa-plugins fonts-liberation fonts-dseg fonts-dejavu-core xdg-utils; do
  [[ "$dependencias" == *"$dependencia"* ]] || falhar "the package does not depend on $dependencia"
done
dpkg-deb --extract "$pacote" "$tmp/extraido"
file "$tmp/extraido/usr/bin/quarvel" | grep -q ', stripped' || falhar "the packaged program is not stripped"
echo "instalacao: installed, ran from another folder with every picture found, packaged $(basename "$pacote")"
