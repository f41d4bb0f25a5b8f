#!/usr/bin/env bash
# The program on a real X server with a window manager, in a comma locale,
# driven by keys and clicks as a user drives it: a fresh start takes typed
# sums with Enter, the on-top pin keeps the keyboard, numbers typed with the
# comma compute, and Enter on a message box closes it instead of stacking
# more. Needs Xvfb, openbox, xdotool and xclip (scripts/bootstrap.sh test
# installs them); without them it says so and skips, unless
# GUI_CHECK_REQUIRED=1.
#   scripts/gui-check.sh [path/to/torvin]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=${1:-$ROOT/build/torvin}
TITLE='^Калькулятор Торвин$'

for tool in Xvfb openbox xdotool xclip xprop xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "gui-check: $tool is missing (scripts/bootstrap.sh test installs it)"
        [ "${GUI_CHECK_REQUIRED:-0}" = 1 ] && exit 1
        echo "gui-check: skipped"
        exit 0
    fi
done
[ -x "$BIN" ] || { echo "gui-check: no program at $BIN (build it first)" >&2; exit 1; }

TMP=$(mktemp -d)
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$TMP"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and tells it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$TMP/display" 2>"$TMP/xvfb.log" &
PIDS+=($!)
for _ in $(seq 100); do [ -s "$TMP/display" ] && break; sleep 0.1; done
[ -s "$TMP/display" ] || { echo "gui-check: Xvfb did not start" >&2; cat "$TMP/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$TMP/display")"
openbox >"$TMP/openbox.log" 2>&1 &
PIDS+=($!)
# A desktop's window manager runs before any program starts: a window mapped
# before openbox manages the screen stays unframed, where clicks aimed at its
# later place miss.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The program from a folder of its own (its data file goes beside it).
mkdir -p "$TMP/prog" "$TMP/xdg"
chmod 700 "$TMP/xdg"
cp "$BIN" "$TMP/prog/torvin"
# On the X server whatever platform the tests around it chose.
QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR="$TMP/xdg" "$TMP/prog/torvin" >"$TMP/prog.log" 2>&1 &
PIDS+=($!)

W=""
for _ in $(seq 100); do
    W=$(xdotool search --name "$TITLE" 2>/dev/null | head -n1 || true)
    [ -n "$W" ] && break
    sleep 0.1
done
[ -n "$W" ] || { echo "gui-check: the main window did not show" >&2; cat "$TMP/prog.log" >&2; exit 1; }
# Framed by the window manager: its parent is no longer the root window.
ROOTWIN=$(xwininfo -root | awk '/Window id:/ {print $4}')
for _ in $(seq 100); do
    [ "$(xwininfo -tree -id "$W" 2>/dev/null | awk '/Parent window id:/ {print $4}')" != "$ROOTWIN" ] && break
    sleep 0.1
done
# Clicks before the window manager has mapped and activated the window get
# lost on a slow machine: wait for it as a user would.
for _ in $(seq 100); do
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$W" ] && break
    sleep 0.1
done
sleep 0.3

passed=0
failed=0
check() {  # name, expected, actual
    if [ "$2" = "$3" ]; then
        passed=$((passed + 1))
        echo "gui-check: $1: ok"
    else
        failed=$((failed + 1))
        echo "gui-check: $1: expected \"$2\", got \"$3\""
    fi
}
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
boxes() { xdotool search --name '^Извините, но \.\.\.$' 2>/dev/null | wc -l; }

# A fresh start, the keyboard alone: the focus sits on the register switch,
# so Enter gives the result and presses no key besides, and Space switches
# the register instead of changing a sign.
xdotool type --delay 50 "2+3"
xdotool key Return
xdotool key ctrl+c
sleep 0.3
check "a fresh start: 2+3 Enter gives 5" 5 "$(clipboard)"
xdotool key space
xdotool key ctrl+c
sleep 0.3
check "Space changes no sign" 5 "$(clipboard)"
xdotool key space Escape

# The pin (its place in the window: client 432,8 px under a 20 px menu bar).
xdotool mousemove --window "$W" 444 40 click 1
for _ in $(seq 30); do
    state=$(xprop -id "$W" _NET_WM_STATE)
    grep -q _NET_WM_STATE_ABOVE <<<"$state" && break
    sleep 0.1
done
sleep 0.2
check "the pin puts the window on top" yes "$(grep -q _NET_WM_STATE_ABOVE <<<"$state" && echo yes || echo no)"
check "the window stays active" "$W" "$(xdotool getactivewindow 2>/dev/null || true)"
# "7+" puts 7 into Y; Ctrl+C copies Y.
xdotool type --delay 50 "7+"
xdotool key ctrl+c
sleep 0.3
check "a digit typed after the pin reaches register X" 7 "$(clipboard)"

xdotool key Escape
xdotool type --delay 50 "1,5*1,5="
xdotool key ctrl+c
sleep 0.3
check "1,5*1,5 in the comma locale" "2,25" "$(clipboard)"

xdotool key Escape
xdotool type --delay 50 "5/0"
xdotool key Return
sleep 0.5
check "5/0 Enter shows one box" 1 "$(boxes)"
xdotool key Return
sleep 0.5
check "Enter closes the box and opens no other" 0 "$(boxes)"

echo "gui-check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
