#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds, then either starts
# the program (run) or runs every test headless (test). `run` installs and
# builds only the program; `test` adds the test tools and builds everything.
set -euo pipefail
mode=${1:-run}
cd "$(dirname "$0")/.."
case "$mode" in
run | test) ;;
*) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

# Building and running the program (GMP's rationals for exact numbers, MPFR's
# floats for angles to more digits than a double's, the access lists read
# through libacl), and
# packing it (cpack's Debian package sorts the files it packs with `file`).
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl1-mesa-dev libxcb1-dev libgmp-dev libmpfr-dev libacl1-dev
          fonts-liberation fonts-dejavu-core qt6-translations-l10n file)
# The tests: GoogleTest, an X server with a window manager and the tools that
# drive it (setxkbmap for the Russian layout among them), clang with its sanitizer runtime for the fuzzers, the locales,
# the menu entry's checker, and python3 for the table generators the table checks run.
if [ "$mode" = test ]; then
    packages+=(qt6-base-private-dev libgtest-dev xvfb xauth clang libclang-rt-14-dev locales openbox xdotool xclip x11-utils
               x11-xkb-utils desktop-file-utils python3)
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests run in a user's comma and point locales: the C library needs both.
need_gen=0
if [ "$mode" = test ]; then
    for l in ru_RU en_US; do
        locale -a 2>/dev/null | grep -qix "$l.utf-\?8" || need_gen=1
    done
fi
if [ "$need_gen" -eq 1 ]; then
    for l in ru_RU en_US; do
        $sudo sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen || echo "$l.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    done
    $sudo locale-gen
fi

# TORVIN_WERROR=ON (CI sets it) makes every compiler warning an error; the
# tests are built only when asked for.
tests=OFF
[ "$mode" = test ] && tests=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVIN_WERROR="${TORVIN_WERROR:-OFF}" -DTORVIN_TESTS="$tests"

case "$mode" in
run)
    cmake --build build -j"$(nproc)" --target torvin
    exec build/torvin
    ;;
test)
    cmake --build build -j"$(nproc)"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build -j"$(nproc)" --output-on-failure
    ;;
esac
