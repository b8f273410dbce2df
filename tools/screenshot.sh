#!/usr/bin/env bash
# Starts Quarvel under Xvfb, optionally clicks at screen points, and saves a screenshot.
#   tools/screenshot.sh OUT.png [X,Y ...]
# Each X,Y is a left click at that point of the Quarvel window (its top left is at
# screen 173,14), one second apart; "sleep:N" waits
# N seconds and "type:TEXT" types TEXT where the focus is.
set -euo pipefail
cd "$(dirname "$0")/.."
saida=${1:?usage: tools/screenshot.sh OUT.png [X,Y ...]}
shift
ecra=:$((90 + RANDOM % 100))
Xvfb "$ecra" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $prog $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$ecra ./build/bin/quarvel >/dev/null 2>&1 &
prog=$!
sleep 2
for passo in "$@"; do
  case "$passo" in
    sleep:*) sleep "${passo#sleep:}" ;;
    type:*) DISPLAY=$ecra xdotool type --delay 20 -- "${passo#type:}"; sleep 0.5 ;;
    *) DISPLAY=$ecra xdotool mousemove $((173 + ${passo%,*})) $((14 + ${passo#*,})) click 1; sleep 1 ;;
  esac
done
DISPLAY=$ecra import -window root "$saida"
echo "saved $saida"
