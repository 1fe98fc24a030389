#!/usr/bin/env bash
# Set up a Debian machine (as root), build, then either start the program or run every test.
#   tools/setup.sh run    install what is missing, build, start qoterm
#   tools/setup.sh test   install what is missing, build, run all tests (plus a sanitizer build)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in run|test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

packages=(
  build-essential cmake ccache pkg-config mold
  qtbase5-dev qtbase5-dev-tools libqt5serialport5-dev libqt5svg5-dev qtwebengine5-dev
  libqwt-qt5-dev libftdi1-dev
  socat lrzsz xvfb xauth x11-utils fonts-dejavu-core fonts-dejavu-extra libjs-jquery python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
# Paths relative to the checkout, so a clone in another folder reuses the compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build() { # build <dir> [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

if [ "$mode" = run ]; then
  build build -DZOL_BUILD_TESTS=OFF
  # The contact page's web engine refuses to start as root with its sandbox on; this
  # set-up runs as root.
  [ "$(id -u)" = 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
  exec ./build/app/qoterm
fi

build build
ctest --test-dir build --output-on-failure -j "$jobs"

# Second pass: the window-free layers (link, platform, parsers, transfers, device-tab logic,
# widgets, plots) and their tests under AddressSanitizer and UndefinedBehaviorSanitizer, where
# memory faults hide; the window tests ran in the first pass. -DZOL_WINDOW_TESTS=ON (the
# default) puts them under the sanitizers too.
build build-asan -DZOL_SANITIZE=ON -DZOL_WINDOW_TESTS=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
