#!/usr/bin/env bash
# Builds the program in Release and prints its figures beside the targets:
# start-up against a minimal Qt window (ratio), resident memory against it,
# load and show of every registered window, one recomputation of every
# window after a keystroke, and what the program does while idle; each the
# median of several full passes, with its spread. Runs under Xvfb when xvfb-run is there (a real X
# server, as a user has), then the window figures again on the offscreen
# platform, which leaves out the X server's share. A measurement, not a
# test: the figures are printed, the status is that of building and running.
#   scripts/bench.sh [torvin-bench options: --passes N --startup-runs N --repeat N --windows A,B --no-startup --idle-seconds N --day-passes N]
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${BENCH_BUILD_DIR:-$ROOT/build/bench}

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVIN_BENCH=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target torvin-bench

# A desktop session's runtime folder (where the program keeps its copy lock)
# is in memory; so is this one, where the machine has a memory file system.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then XDG_RUNTIME_DIR=$(mktemp -d -p /dev/shm); else XDG_RUNTIME_DIR=$(mktemp -d); fi
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/bench/torvin-bench" "$@"
  echo
  echo "=== The windows again without an X server (the program's own share) ==="
  QT_QPA_PLATFORM=offscreen "$BUILD/bench/torvin-bench" --no-startup --day-passes 0 "$@"
else
  echo "xvfb-run not found (apt-get install xvfb): measuring on the offscreen platform"
  QT_QPA_PLATFORM=offscreen "$BUILD/bench/torvin-bench" "$@"
fi
