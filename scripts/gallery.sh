#!/usr/bin/env bash
# Starts the program under Xvfb, opens every registered window in turn and
# saves a PNG of each under <build>/gallery/windows/, plus the main window
# as <build>/gallery/main-window.png for the README.
#   scripts/gallery.sh            (BUILD_DIR=build by default)
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
OUT=${GALLERY_DIR:-$BUILD/gallery}

command -v xvfb-run >/dev/null || { echo "gallery: xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }

if [ -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DTORVIN_BENCH=ON >/dev/null
else
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVIN_BENCH=ON >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target torvin-gallery

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
rm -rf "$OUT/windows" "$OUT/main-window.png"
xvfb-run -a -s "-screen 0 1600x1200x24" "$BUILD/bench/torvin-gallery" "$OUT"
