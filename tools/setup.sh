#!/usr/bin/env bash
# One entry for a fresh Debian 12 machine:
#   tools/setup.sh run   installs what is missing, builds and starts Quarvel
#   tools/setup.sh test  installs what is missing, builds and runs every test
set -euo pipefail
cd "$(dirname "$0")/.."

# What building and running need (the program alone).
PACOTES_RUN=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libqcustomplot-dev libfmt-dev
  libeigen3-dev libboost-dev
  fonts-liberation fonts-dseg fonts-dejavu-core
  xdg-utils
)
# What the tests add: the fuzzing compiler, the test libraries, the comma-decimal locale,
# a display to click on (and to change the size of), a window manager that frames the
# windows and the tools that read its frames, the GTK desktops' look and file chooser
# (what Qt takes on GNOME, Xfce, Cinnamon and MATE), and the tools that check the
# installation and build the .deb.
PACOTES_TEST=(
  clang libclang-rt-14-dev llvm
  libgtest-dev libgmock-dev libbenchmark-dev qt6-pdf-dev
  locales xvfb xauth imagemagick x11-apps x11-xserver-utils xdotool openbox x11-utils
  qt6-gtk-platformtheme
  desktop-file-utils dpkg-dev file
)

instalar() {  # packages...
  local faltam=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
  done
  if [ ${#faltam[@]} -gt 0 ]; then
    local sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${faltam[@]}"
  fi
}

# A comma-decimal locale, so the number kit is tested where printf would write "2,5".
gerar_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^pt_BR.utf8$'; then
    local sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo sed -i 's/^# *pt_BR.UTF-8 UTF-8/pt_BR.UTF-8 UTF-8/' /etc/locale.gen
    $sudo locale-gen >/dev/null
  fi
}

construir() {  # FOLDER [CMAKE_OPTION ...]
  local pasta=$1
  shift
  cmake -S . -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$pasta" --parallel "$(nproc)"
}

# Every test run also fuzzes the expression reader a little (a bounded number of inputs,
# about two minutes at most), with clang's address and undefined-behaviour sanitizers.
# A fault fails the command and leaves the input that caused it in build-fuzz/.
fuzzar() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUARVEL_FUZZ=ON >/dev/null
  cmake --build build-fuzz --target expressao_fuzz --parallel "$(nproc)"
  local pasta=src/calculo_numerico/Calculos/fuzz
  local log=build-fuzz/expressao_fuzz.log
  local corpus
  corpus=$(mktemp -d)
  local estado=0
  ./build-fuzz/bin/expressao_fuzz -runs=200000 -max_total_time=120 -timeout=10 \
    -rss_limit_mb=2048 -dict="$pasta/expressao.dict" -artifact_prefix=build-fuzz/ \
    "$corpus" "$pasta/corpus" >"$log" 2>&1 || estado=$?
  rm -rf "$corpus"
  if [ "$estado" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "fuzz: expressao_fuzz found a fault (exit $estado); the input is in build-fuzz/" >&2
    return 1
  fi
  local feitas
  feitas=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log")
  echo "fuzz: expressao_fuzz ran ${feitas:-?} inputs, nothing found"
}

case "${1:-}" in
  run)
    instalar "${PACOTES_RUN[@]}"
    construir build -DBUILD_TESTING=OFF
    exec ./build/bin/quarvel
    ;;
  test)
    instalar "${PACOTES_RUN[@]}" "${PACOTES_TEST[@]}"
    gerar_locale
    # The program as users run it, in build/: the desktop tests install and drive it.
    construir build -DBUILD_TESTING=OFF
    # The tests, in build-san/, with the address (leaks included) and undefined-behaviour
    # sanitizers: the first report ends the test program, and the test fails.
    construir build-san -DBUILD_TESTING=ON -DQUARVEL_SANITIZE=ON -DQUARVEL_PROGRAMA="$PWD/build"
    fuzzar
    # ctest's own summary closes the output.
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-san --output-on-failure --parallel "$(nproc)" --timeout 600
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
