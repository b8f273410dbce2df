#!/usr/bin/env bash
# One entry for a fresh Debian 12 machine:
#   tools/setup.sh run   installs what is missing, builds and starts Quarvel
#   tools/setup.sh test  installs what is missing, builds and runs every test
set -euo pipefail
cd "$(dirname "$0")/.."

PACOTES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqcustomplot-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev
  fonts-liberation fonts-dseg fonts-dejavu-core
  locales xvfb xauth imagemagick x11-apps xdotool
)

instalar() {
  local faltam=()
  for p in "${PACOTES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
  done
  if [ ${#faltam[@]} -gt 0 ]; then
    local sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${faltam[@]}"
  fi
  # A comma-decimal locale, so the number kit is tested where printf would write "2,5".
  if ! locale -a 2>/dev/null | grep -qi '^pt_BR.utf8$'; then
    local sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo sed -i 's/^# *pt_BR.UTF-8 UTF-8/pt_BR.UTF-8 UTF-8/' /etc/locale.gen
    $sudo locale-gen >/dev/null
  fi
}

construir() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --parallel "$(nproc)"
}

case "${1:-}" in
  run)
    instalar
    construir
    exec ./build/bin/quarvel
    ;;
  test)
    instalar
    construir
    ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
