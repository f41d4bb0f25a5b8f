# Sourced by gui-check.sh and install-check.sh, not run: a display of their
# own with a window manager, the program's main window waited for, a window
# opened from its menus, and the tally of their checks. The script sets NAME (the prefix of its messages)
# before sourcing; sourcing makes TMP, a folder removed with every process
# started into PIDS when the script ends.

TMP=$(mktemp -d)
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    chmod -R u+w "$TMP" 2>/dev/null || true
    rm -rf "$TMP"
}
trap cleanup EXIT

# The first of the desktop tools and the given ones that is not installed.
missing_tool() {
    local tool
    for tool in Xvfb openbox xdotool xclip xprop xwininfo "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool"; return; }
    done
}

# Xvfb on a display number it picks and tells, then openbox; exports DISPLAY.
desktop_start() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$TMP/display" 2>"$TMP/xvfb.log" &
    PIDS+=($!)
    for _ in $(seq 100); do [ -s "$TMP/display" ] && break; sleep 0.1; done
    [ -s "$TMP/display" ] || { echo "$NAME: Xvfb did not start" >&2; cat "$TMP/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$TMP/display")"
    # Every Qt program started on this desktop is a client of its X server,
    # whatever platform the caller's tests run on (CI's are offscreen).
    export QT_QPA_PLATFORM=xcb
    openbox >"$TMP/openbox.log" 2>&1 &
    PIDS+=($!)
    # A desktop's window manager runs before any program starts: a window
    # mapped before openbox manages the screen stays unframed, where clicks
    # aimed at its later place miss.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

# Sets W to the shown window whose name matches TITLE once the window
# manager has framed and activated it; the program's output is in LOG.
wait_for_window() {  # TITLE LOG
    W=""
    for _ in $(seq 150); do
        W=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$W" ] && break
        sleep 0.1
    done
    [ -n "$W" ] || { echo "$NAME: the main window did not show" >&2; cat "$2" >&2; exit 1; }
    # Framed: its parent is no longer the root window.
    local root
    root=$(xwininfo -root | awk '/Window id:/ {print $4}')
    for _ in $(seq 100); do
        [ "$(xwininfo -tree -id "$W" 2>/dev/null | awk '/Parent window id:/ {print $4}')" != "$root" ] && break
        sleep 0.1
    done
    # Keys and clicks before the window manager has activated the window get
    # lost on a slow machine: wait for it as a user would.
    for _ in $(seq 100); do
        [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$W" ] && break
        sleep 0.1
    done
    sleep 0.3
}

# Waits for the window titled $1 to show, then puts it at the corner with
# the focus (F is its id, empty when it did not open).
await_window() {  # title
    F=""
    for _ in $(seq 50); do
        F=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
        [ -n "$F" ] && break
        sleep 0.1
    done
    if [ -n "$F" ]; then
        xdotool windowmove "$F" 0 0
        xdotool windowactivate "$F"
        sleep 0.5
    fi
}

# A window of the program opened from the main window's menu: a click on
# the menu's title in the bar (client x px, 10 px down), Down the given
# times, Enter; moved to the screen's corner and activated. Sets F to it,
# empty when it did not open.
open_window() {  # title x downs
    xdotool windowactivate "$W"
    sleep 0.3
    xdotool key Escape
    xdotool mousemove --window "$W" "$2" 10 click 1
    sleep 0.5
    local i
    for ((i = 0; i < $3; i++)); do xdotool key Down; done
    xdotool key Return
    await_window "$1"
}
passed=0
failed=0
check() {  # name, expected, actual
    if [ "$2" = "$3" ]; then
        passed=$((passed + 1))
        echo "$NAME: $1: ok"
    else
        failed=$((failed + 1))
        echo "$NAME: $1: expected \"$2\", got \"$3\""
    fi
}
# The tally; fails when a check did.
report() {
    echo "$NAME: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# Another user, for the checks of what they could change: a throwaway
# account when root runs the check (removed when it ends), else the user
# themselves; "${as_other[@]}" runs a command as them.
other_user() {
    as_other=()
    if [ "$(id -u)" -eq 0 ]; then
        OTHER=torvinchk$$
        useradd --system --no-create-home --shell /usr/sbin/nologin "$OTHER"
        trap 'cleanup; userdel "$OTHER" 2>/dev/null || true' EXIT
        as_other=(runuser -u "$OTHER" --)
    fi
}
