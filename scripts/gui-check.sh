#!/usr/bin/env bash
# The program on a real X server with a window manager, in a comma locale,
# driven by keys and clicks as a user drives it: a fresh start takes typed
# sums with Enter, the on-top pin keeps the keyboard, numbers typed with the
# comma compute, Enter on a message box closes it instead of stacking
# more, the editing keys work in every box (by the keys, under the Russian
# layouts too: needs setxkbmap), a paste comes without the blanks around
# it, a box's context menu is no loss of focus, typing is never interrupted
# by a box (a failure shows once the box is left, the focus back in it, its
# text selected, and a click into another box says it and sends the keys
# typed next back there), a box shows above a window kept on top, and a window's
# menu command brings it to the user's desktop. Needs Xvfb, openbox,
# xdotool and xclip (scripts/bootstrap.sh test installs them);
# without them it says so and skips, unless GUI_CHECK_REQUIRED=1. The main
# window's look is compared pixel for pixel: with its keys' faces drawn, read
# from the cache and against the reference look (GUI_CHECK_REFERENCE=1 makes
# the reference from the program given instead, shot by WINDOW_SHOT, and ends).
#   scripts/gui-check.sh [path/to/torvin]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=${1:-$ROOT/build/torvin}
SHOTS=${GUI_CHECK_SHOTS:-${BUILD_DIR:-$ROOT/build}/gui-check}
TITLE='^Калькулятор Торвин$'

NAME=gui-check
. "$ROOT/scripts/x-desktop.sh"

tool=$(missing_tool)
if [ -n "$tool" ]; then
    echo "gui-check: $tool is missing (scripts/bootstrap.sh test installs it)"
    [ "${GUI_CHECK_REQUIRED:-0}" = 1 ] && exit 1
    echo "gui-check: skipped"
    exit 0
fi
[ -x "$BIN" ] || { echo "gui-check: no program at $BIN (build it first)" >&2; exit 1; }

desktop_start
# The program from a folder of its own, with a home of its own: whichever
# folder keeps its data file or its cache, none of the real user's is
# written. Its print module goes with it.
mkdir -p "$TMP/prog" "$TMP/xdg" "$TMP/home"
chmod 700 "$TMP/xdg" "$TMP/home"
cp "$BIN" "$TMP/prog/torvin"
[ -f "$(dirname "$BIN")/libtorvin-print.so" ] && cp "$(dirname "$BIN")/libtorvin-print.so" "$TMP/prog/"
# Starts the program (with the environment given, NAME=value each) and
# waits for its main window: W. On the X server whatever platform the tests
# around it chose.
start_program() {
    env QT_QPA_PLATFORM=xcb LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR="$TMP/xdg" HOME="$TMP/home" XDG_DATA_HOME= \
        XDG_CACHE_HOME= "$@" "$TMP/prog/torvin" >"$TMP/prog.log" 2>&1 &
    PROG=$!
    PIDS+=("$PROG")
    wait_for_window "$TITLE" "$TMP/prog.log"
}
stop_program() {
    kill "$PROG" 2>/dev/null || true
    wait "$PROG" 2>/dev/null || true
    for _ in $(seq 50); do
        [ -z "$(xdotool search --onlyvisible --name "$TITLE" 2>/dev/null || true)" ] && break
        sleep 0.1
    done
}

# ---- The look: the main window as a start paints it, no key pressed and
# the pointer away, the same pixels whether the keys' faces are drawn (the
# first start, and a start that may keep nothing: its cache folder one
# others may write in) or read from the cache (the start after), and the
# same as the window before the faces were kept (tests/gui/main-window.png,
# compared where the machine has the Qt and the font files it was made
# with, which tests/gui/main-window.stamp names).
SHOT=${WINDOW_SHOT:-$(dirname "$BIN")/window-shot}
REFERENCE=$ROOT/tests/gui/main-window
look_stamp() {
    echo "Qt $("$SHOT" --qt)"
    local style
    for style in Regular Bold; do sha256sum "$(fc-match -f '%{file}' "Liberation Sans:style=$style")" | cut -d' ' -f1; done
}
shoot_main() {  # file
    xdotool mousemove 0 0
    sleep 0.5
    "$SHOT" "$W" "$1"
}
if [ -x "$SHOT" ]; then
    mkdir -p "$SHOTS" "$TMP/open-cache"
    chmod 777 "$TMP/open-cache"
    start_program
    shoot_main "$SHOTS/main-window-drawn.png"
    stop_program
    if [ "${GUI_CHECK_REFERENCE:-0}" = 1 ]; then
        cp "$SHOTS/main-window-drawn.png" "$REFERENCE.png"
        look_stamp >"$REFERENCE.stamp"
        echo "gui-check: the reference look made from $BIN"
        exit 0
    fi
    check "a first start keeps the keys' faces" yes \
        "$([ -f "$TMP/home/.cache/torvin/torvin/key-faces" ] && echo yes || echo no)"
    start_program
    shoot_main "$SHOTS/main-window-read.png"
    stop_program
    start_program XDG_CACHE_HOME="$TMP/open-cache"
    shoot_main "$SHOTS/main-window-uncached.png"
    stop_program
    same() { "$SHOT" --same "$1" "$2" && echo same || true; }
    check "the keys read from the cache look as drawn" same "$(same "$SHOTS/main-window-drawn.png" "$SHOTS/main-window-read.png")"
    check "the keys drawn where nothing is kept look the same" same \
        "$(same "$SHOTS/main-window-drawn.png" "$SHOTS/main-window-uncached.png")"
    # A kept file another user rewrote is never taken. The cache left open
    # to others (the file 0666 in folders anyone may pass through, as an
    # older build left it), another user (a throwaway account, as root; else
    # the user) swaps the 7 key's face for the 8's in it: the next start
    # draws the faces anew, the 7 key as drawn, and the file and its folder
    # are the user's alone again.
    CACHE=$TMP/home/.cache/torvin/torvin
    FACES=$CACHE/key-faces
    other_user
    chmod 755 "$TMP" "$TMP/home" "$TMP/home/.cache" "$TMP/home/.cache/torvin" "$CACHE"
    chmod 666 "$FACES"
    cp "$FACES" "$TMP/faces-kept"
    # The kept file's layout: a mark, two versions, the key, the count,
    # then each picture's width, height, pixel ratio, id and pixels, big-endian.
    "${as_other[@]}" python3 - "$FACES" <<'SWAP'
import struct, sys
with open(sys.argv[1], "r+b") as f:
    data = bytearray(f.read())
    at = 12
    def take(n):
        global at
        at += n
        return data[at - n:at]
    def block():
        (n,) = struct.unpack(">I", take(4))
        return b"" if n == 0xFFFFFFFF else bytes(take(n))
    block()
    (count,) = struct.unpack(">I", take(4))
    faces = {}
    for _ in range(count):
        w, h, _ratio = struct.unpack(">iiI", take(12))
        name = block().decode()
        faces[name] = (at, w * h * 4)
        take(w * h * 4)
    (seven, n7), (eight, n8) = faces["Форма1.цифра7"], faces["Форма1.цифра8"]
    assert n7 == n8
    data[seven:seven + n7], data[eight:eight + n8] = data[eight:eight + n8], data[seven:seven + n7]
    f.seek(0)
    f.write(data)
SWAP
    check "another user rewrote the kept faces" yes "$(cmp -s "$FACES" "$TMP/faces-kept" && echo no || echo yes)"
    check "and left the file the user's" "$(id -un)" "$(stat -c %U "$FACES")"
    start_program
    shoot_main "$SHOTS/main-window-rewritten.png"
    stop_program
    check "the faces another user rewrote are drawn anew: the 7 key as drawn" same \
        "$(same "$SHOTS/main-window-drawn.png" "$SHOTS/main-window-rewritten.png")"
    check "the kept file is the user's alone again, as drawn" "600 $(id -un) same" \
        "$(stat -c '%a %U' "$FACES") $(cmp -s "$FACES" "$TMP/faces-kept" && echo same || echo other)"
    check "its folder too" 700 "$(stat -c %a "$CACHE")"
    chmod 700 "$TMP" "$TMP/home"
    if [ "$(look_stamp)" = "$(cat "$REFERENCE.stamp" 2>/dev/null)" ]; then
        check "the main window looks as before the keys were kept" same "$(same "$REFERENCE.png" "$SHOTS/main-window-drawn.png")"
    else
        echo "gui-check: the reference look was made with another Qt or other fonts: not compared"
    fi
else
    echo "gui-check: no $SHOT (a build with the tests makes it): the look is not compared"
fi

start_program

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

# The main calculator's numbers: sin of 30 in degrees is 0,5 exactly (the
# sin key: client 8,91 px, 55 x 23, under the menu bar), and a digit after a
# number grown into exponent form is refused, not appended to the exponent.
xdotool key Escape
xdotool type --delay 50 "30"
xdotool mousemove --window "$W" 35 122 click 1
sleep 0.3
xdotool type --delay 50 "="
xdotool key ctrl+c
sleep 0.3
check "sin 30 in degrees gives 0,5" "0,5" "$(clipboard)"
xdotool key Escape
xdotool type --delay 30 "99999999999999999"
xdotool type --delay 50 "5="
xdotool key ctrl+c
sleep 0.3
check "17 nines then a digit keeps 1E+16" "1E+16" "$(clipboard)"
check "the refused digits show no box" 0 "$(boxes)"
# Register X pastes a number grouped and signed as other programs write it
# (a narrow no-break space, the typographic minus): "−12 000" then "+" puts
# it into Y.
xdotool key Escape
printf '\342\210\22212\342\200\257000' | xclip -selection clipboard
xdotool key ctrl+v plus
xdotool key ctrl+c
sleep 0.3
check "Ctrl+V of \"−12 000\" into register X" "-12000" "$(clipboard)"
check "the paste shows no box" 0 "$(boxes)"
xdotool key Escape
# ---- Text entering a box by any route obeys the box's key filter, and
# select all, copy and paste work in every box.
# Register Y (client 160,40 px under the menu bar) takes no text from the
# middle button; Ctrl+C copies it.
printf 'xyz' | xclip -selection primary
xdotool mousemove --window "$W" 160 40 click 2
sleep 0.3
xdotool key ctrl+c
sleep 0.3
check "a middle click puts no letters into register Y" no "$(grep -q '[a-z]' <<<"$(clipboard)" && echo yes || echo no)"
# The channel window (Сортамент > Швеллер: F10 opens the first menu, Right
# twice the third, nine Downs reach the command), moved clear of the main
# window, which is on top; its length L and mass M stand at client 293,213
# and 293,303 px.
xdotool key Escape
xdotool key F10
sleep 0.3
xdotool key Right Right
sleep 0.3
for _ in $(seq 9); do xdotool key Down; done
xdotool key Return
await_window '^Швеллеры стальные горячекатаные$'
C=$F
check "the channel window opens" yes "$([ -n "$C" ] && echo yes || echo no)"
if [ -n "$C" ]; then
    # What a box holds: clicked, all selected, copied.
    box_text() {  # x y
        # xclip stays to serve the clipboard: not on this substitution's output.
        printf '' | xclip -selection clipboard >/dev/null 2>&1
        xdotool mousemove --window "$C" "$1" "$2" click 1
        xdotool key ctrl+a ctrl+c
        sleep 0.3
        clipboard
    }
    for pasted in -1000 abc; do
        printf '%s' "$pasted" | xclip -selection clipboard
        xdotool mousemove --window "$C" 293 213 click 1
        xdotool key ctrl+a shift+Insert
        sleep 0.5
        check "Shift+Insert of $pasted leaves the length" 1000 "$(box_text 293 213)"
        check "Shift+Insert of $pasted leaves the mass" "4,84" "$(box_text 293 303)"
        check "Shift+Insert of $pasted shows no box" 0 "$(boxes)"
    done
    xdotool mousemove --window "$C" 293 213 click 1
    xdotool key ctrl+a
    xdotool type --delay 50 200
    sleep 0.3
    check "Ctrl+A, then 200 in the length gives 200" 200 "$(box_text 293 213)"
    check "the mass of 200 mm" "0,97" "$(box_text 293 303)"
    # A number copied with a blank before it (from a page, a table).
    printf ' 12,5' | xclip -selection clipboard
    xdotool mousemove --window "$C" 293 213 click 1
    xdotool key ctrl+a ctrl+v
    sleep 0.3
    check "Ctrl+V of \" 12,5\" in the length gives 12,5" "12,5" "$(box_text 293 213)"
    check "the paste shows no box" 0 "$(boxes)"
    # A number grouped as a spreadsheet writes it (a no-break space).
    printf '1\302\240200' | xclip -selection clipboard
    xdotool mousemove --window "$C" 293 213 click 1
    xdotool key ctrl+a ctrl+v
    sleep 0.3
    check "Ctrl+V of \"1 200\" with a no-break space gives 1200" 1200 "$(box_text 293 213)"
    xdotool key alt+F4
    sleep 0.3
fi

primary() { xclip -o -selection primary 2>/dev/null || true; }

# ---- The editing keys in a list one may type into (the sheet window's
# thickness at client 100,89 px, the plain sheet's mass at 263,190), and
# with the Russian layout.
open_window '^Листы стальные$' 130 2
check "the sheet window opens" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    printf '' | xclip -selection clipboard
    xdotool mousemove --window "$F" 100 89 click 1
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    check "Ctrl+A, Ctrl+C in the thickness list copies its text" "2,5" "$(clipboard)"
    check "Ctrl+A makes the text the selection" "2,5" "$(primary)"
    xdotool type --delay 50 5
    sleep 0.3
    printf '' | xclip -selection clipboard
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    check "Ctrl+A, then 5 in the thickness gives 5" 5 "$(clipboard)"
    printf '' | xclip -selection clipboard
    xdotool mousemove --window "$F" 263 190 click 1
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    check "the mass of a 5 mm sheet" "39,25" "$(clipboard)"
    check "no box on the way" 0 "$(boxes)"
    printf '2,5' | xclip -selection clipboard
    xdotool mousemove --window "$F" 100 89 click 1
    xdotool key ctrl+a ctrl+v
    sleep 0.3
    printf '' | xclip -selection clipboard
    xdotool key ctrl+a ctrl+Insert
    sleep 0.3
    check "Ctrl+V in the thickness list pastes" "2,5" "$(clipboard)"
    # The editing shortcuts follow the keys, not the layout: under each
    # keymap (and each of its groups) Ctrl with the key of A selects, with
    # the key of C copies, with the key of V pastes, and Ctrl with the key
    # of S does none of it. The keys by their X key codes: A 38, S 39, C 54,
    # V 55, Insert 118.
    for keymap in ru 'ru(phonetic)' us,ru us,ru:2 ru,us; do
        layout=${keymap%%:*} variant="" option=""
        if [[ $layout == *'('* ]]; then
            variant=${layout#*(}
            variant=${variant%)}
            layout=${layout%%(*}
        fi
        [[ $keymap == *:2 ]] && option=grp:caps_toggle
        if ! setxkbmap -layout "$layout" ${variant:+-variant "$variant"} -option '' ${option:+-option "$option"} 2>/dev/null; then
            echo "gui-check: setxkbmap cannot set $keymap: its checks skipped"
            continue
        fi
        # The second group locked: Caps Lock switches to it.
        [ -n "$option" ] && xdotool key 66
        sleep 0.3
        printf '' | xclip -selection clipboard
        xdotool mousemove --window "$F" 100 89 click 1
        xdotool key ctrl+39
        sleep 0.3
        check "$keymap: Ctrl+⟨S⟩ copies nothing" "" "$(clipboard)"
        xdotool key ctrl+38 ctrl+54
        sleep 0.3
        check "$keymap: Ctrl+⟨A⟩, Ctrl+⟨C⟩ copy the list's text" "2,5" "$(clipboard)"
        printf '3' | xclip -selection clipboard
        xdotool key ctrl+38 ctrl+55
        sleep 0.3
        printf '' | xclip -selection clipboard
        xdotool key ctrl+38 ctrl+118
        sleep 0.3
        check "$keymap: Ctrl+⟨A⟩, Ctrl+⟨V⟩ paste into the list" 3 "$(clipboard)"
        printf '2,5' | xclip -selection clipboard
        xdotool key ctrl+38 ctrl+55
        sleep 0.3
        [ -n "$option" ] && xdotool key 66
    done
    setxkbmap -layout us -option ''
    sleep 0.3
    xdotool key alt+F4
    sleep 0.3
fi

# ---- A box's own context menu is no loss of focus: the count of the sheet
# blank window (client 146,138 px) opens its menu and no message.
open_window '^Лист \(заготовка\)$' 277 1
check "the sheet blank window opens" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    xdotool mousemove --window "$F" 146 138 click 1
    sleep 0.3
    xdotool mousemove --window "$F" 146 138 click 3
    sleep 0.5
    check "a right click in the count shows no box" 0 "$(boxes)"
    # The menu opened: its last entry selects all, which makes the text the
    # selection.
    printf '' | xclip -selection primary
    xdotool key Up Return
    sleep 0.3
    check "a right click in the count opens its menu, whose select all sets the selection" 1 "$(primary)"
    check "nor a box after it" 0 "$(boxes)"
    xdotool key Escape
    xdotool key alt+F4
    sleep 0.3
fi

# ---- Typing is never interrupted: a failure found on a keystroke shows no
# box while the user types; leaving the box shows its one message, the focus
# back in the box with its text selected, so that typing replaces it. The
# windows are opened from the menus by the keys (F10, Right or Left to the
# menu, Down to the command; Right past a submenu would open it).
# GUI_CHECK_SHOT="command" keeps screenshots: it is run with a file name
# (NAME.png) under the display, in the build folder's gui-check/ (or
# GUI_CHECK_SHOTS), so that nothing lands where the check was started.
open_by_keys() {  # title "keys to the menu" downs
    xdotool windowactivate "$W"
    sleep 0.3
    xdotool key Escape F10
    sleep 0.3
    xdotool key $2
    local i
    for ((i = 0; i < $3; i++)); do xdotool key Down; done
    xdotool key Return
    await_window "$1"
}
# Clicks a box of window F, selects its text and types over it.
type_over() {  # x y text
    xdotool mousemove --window "$F" "$1" "$2" click 1
    xdotool key ctrl+a
    xdotool type --delay 80 "$3"
    sleep 0.3
}
text_in() {  # x y: what a box of window F holds
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool mousemove --window "$F" "$1" "$2" click 1
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    clipboard
}
shot() {  # name
    [ -n "${GUI_CHECK_SHOT:-}" ] || return 0
    mkdir -p "$SHOTS"
    # Run in that folder too: whatever else the command writes stays there.
    (cd "$SHOTS" && $GUI_CHECK_SHOT "$SHOTS/$1.png") || true
}

# The body of rotation (the first row's D 208,50, L 269,50 and cone 385,50
# px; the mass 60,224): D 50, L 100, cone 28°, then 60 typed over D. At its
# "6" the cone cannot be, and no box may take the "0" away.
open_by_keys '^Тело вращения$' Right 3
check "the body of rotation opens" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    type_over 208 50 50
    type_over 269 50 100
    type_over 385 50 28
    xdotool key Tab
    sleep 0.5
    check "D 50, L 100, cone 28° show no box" 0 "$(boxes)"
    type_over 208 50 60
    shot telow-60
    check "60 typed over D shows no box" 0 "$(boxes)"
    check "D reads 60" 60 "$(text_in 208 50)"
    check "the mass for Ø60" "0,886" "$(text_in 60 224)"
    check "nor a box after it" 0 "$(boxes)"
    xdotool key alt+F4
    sleep 0.3
fi

# The eccentric (the part's diameter 52,106 px, the eccentricity 52,135):
# "0,5" typed shows no box at its "0"; "0" left with Tab shows one, and the
# focus is back in the box with its text selected: Ctrl+C copies it, and a
# 7 typed replaces it.
open_by_keys '^Эксцентрик$' 'Left Left' 10
check "the eccentric window opens" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    type_over 52 106 50
    type_over 52 135 0,5
    check "0,5 typed shows no box" 0 "$(boxes)"
    type_over 52 135 0
    check "0 typed shows no box yet" 0 "$(boxes)"
    xdotool key Tab
    sleep 0.5
    shot eccentric-tab
    check "Tab then shows one box" 1 "$(boxes)"
    xdotool key Return
    sleep 0.5
    check "Enter closes it, and no other shows" 0 "$(boxes)"
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+c
    sleep 0.3
    check "the focus is back in the box, its text selected" 0 "$(clipboard)"
    xdotool type --delay 80 7
    sleep 0.3
    check "a 7 typed replaces the text" 7 "$(text_in 52 135)"
    # Enter leaves the box as Tab does: one box, the focus back in the box.
    type_over 52 135 0
    xdotool key Return
    sleep 0.5
    check "Enter after a bad value shows one box" 1 "$(boxes)"
    xdotool key Return
    sleep 0.5
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+c
    sleep 0.3
    check "after Enter the focus is back in the box, its text selected" 0 "$(clipboard)"
    # A bad value held while the user visits the calculator is said when
    # the box is left on coming back.
    type_over 52 135 0,0
    xdotool windowactivate "$W"
    sleep 0.5
    check "visiting the calculator shows no box" 0 "$(boxes)"
    xdotool windowactivate "$F"
    sleep 0.5
    xdotool key Tab
    sleep 0.5
    check "back, Tab shows one box" 1 "$(boxes)"
    xdotool key Return
    sleep 0.5
    check "and no other" 0 "$(boxes)"
    # The box's own menu is the box's: its select all says nothing while the
    # user stays in the box; leaving the box then says it once.
    type_over 52 135 0,00
    xdotool mousemove --window "$F" 52 135 click 3
    sleep 0.5
    xdotool key Up Return
    sleep 0.5
    check "select all in a failing box's menu shows no box" 0 "$(boxes)"
    xdotool key Tab
    sleep 0.5
    check "leaving the box after its menu shows one box" 1 "$(boxes)"
    xdotool key Return
    sleep 0.5
    xdotool key alt+F4
    sleep 0.3
fi

# The welded pipes in "длину по массе" (the option at client 506,124 px;
# the count 468,188; the diameters' list from 128 px down, 68 px in): a count
# of 0 left with Tab says one box; a diameter clicked after it says one box
# again, over the window, and the list keeps the diameter picked.
open_pipes() {
    xdotool windowactivate "$W"
    sleep 0.3
    xdotool key Escape F10
    sleep 0.3
    xdotool key Right Right Down Down Down Down Right
    sleep 0.3
    xdotool key Down Return
    await_window '^Трубы сварные$'
}
open_pipes
check "the welded pipes window opens" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    xdotool mousemove --window "$F" 506 124 click 1
    sleep 0.3
    type_over 468 188 0
    xdotool key Tab
    sleep 0.5
    check "count 0, Tab shows one box" 1 "$(boxes)"
    xdotool key Return
    sleep 0.5
    xdotool mousemove --window "$F" 68 184 click 1
    sleep 0.7
    shot pipes-pick
    check "a diameter clicked then shows one box" 1 "$(boxes)"
    B=$(xdotool search --onlyvisible --name '^Извините, но \.\.\.$' 2>/dev/null | head -n1 || true)
    if [ -n "$B" ]; then
        eval "$(xdotool getwindowgeometry --shell "$F" | sed 's/^/F_/')"
        eval "$(xdotool getwindowgeometry --shell "$B" | sed 's/^/B_/')"
        cx=$((B_X + B_WIDTH / 2))
        cy=$((B_Y + B_HEIGHT / 2))
        inside=no
        [ $cx -ge $F_X ] && [ $cx -le $((F_X + F_WIDTH)) ] && [ $cy -ge $F_Y ] && [ $cy -le $((F_Y + F_HEIGHT)) ] && inside=yes
        check "the box stands over the pipes window" yes "$inside"
    fi
    xdotool key Return
    sleep 0.5
    check "OK closes it and no other shows" 0 "$(boxes)"
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+c
    sleep 0.3
    check "the focus is back in the count, its text selected" 0 "$(clipboard)"
    shot pipes-after
    # A count typed with the decimal comma keeps it, and leaving says one box.
    type_over 468 188 "2,5"
    xdotool key Tab
    sleep 0.5
    check "count 2,5, Tab shows one box" 1 "$(boxes)"
    xdotool key Return
    sleep 0.5
    check "the count keeps 2,5" "2,5" "$(text_in 468 188)"
    xdotool key Tab
    sleep 0.5
    xdotool key Return
    sleep 0.3
    xdotool key alt+F4
    sleep 0.3
fi

# ---- Every box is seen: with the rails window on top (it starts so), a
# box from the calculator shows above it.
# 5/0 Enter in the calculator: its box, B (empty when none showed).
calculator_box() {
    xdotool windowactivate "$W"
    sleep 0.5
    xdotool key Escape
    xdotool type --delay 50 "5/0"
    xdotool key Return
    sleep 0.7
    B=$(xdotool search --onlyvisible --name '^Извините, но \.\.\.$' 2>/dev/null | head -n1 || true)
}
stacked_above() {  # upper lower: whether upper stands above lower
    local stacking id seen=no above=no
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2)
    for id in $stacking; do
        [ $((id)) -eq $(($2)) ] && seen=yes
        [ $((id)) -eq $(($1)) ] && [ $seen = yes ] && above=yes
    done
    echo $above
}
open_by_keys '^Рельсы$' 'Right Right' 3
check "the rails window opens" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    check "the rails window is on top" yes "$(xprop -id "$F" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && echo yes || echo no)"
    # The calculator unpinned (its pin was pressed above): the rails window
    # alone is on top, over it.
    xdotool windowactivate "$W"
    sleep 0.3
    if xprop -id "$W" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; then
        xdotool mousemove --window "$W" 444 40 click 1
        sleep 0.5
    fi
    check "the calculator is not on top" no "$(xprop -id "$W" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && echo yes || echo no)"
    xdotool windowmove "$F" 0 0
    xdotool windowmove "$W" 40 40
    calculator_box
    shot rails-box
    check "5/0 Enter shows the box" yes "$([ -n "$B" ] && echo yes || echo no)"
    if [ -n "$B" ]; then
        # The box is stacked above the rails window, which is on top.
        check "the box is stacked above the rails window" yes "$(stacked_above "$B" "$F")"
        # The rails window brought forward through the window manager:
        # the box stays above it, and takes the keys.
        xdotool windowactivate "$F" 2>/dev/null || true
        sleep 0.7
        check "the rails window activated leaves the box above it" yes "$(stacked_above "$B" "$F")"
        check "the box is the active window" "$((B))" "$(($(xdotool getactivewindow 2>/dev/null || echo 0)))"
        # Minimised by the window manager (it offers the button), the box
        # shows itself again: nothing holds the program unseen.
        xdotool windowminimize "$B" 2>/dev/null || true
        sleep 1
        check "the box minimised shows itself again" 1 "$(xdotool search --onlyvisible --name '^Извините, но \.\.\.$' 2>/dev/null | wc -l)"
        xdotool windowactivate "$B" 2>/dev/null || true
        sleep 0.3
    fi
    xdotool key Return
    sleep 0.5
    check "Enter closes the box" 0 "$(boxes)"
    xdotool windowactivate "$F"
    sleep 0.3
    xdotool key alt+F4
    sleep 0.3
fi

# The same with the sheets window, an ordinary one: brought forward through
# the window manager while the calculator's box is open, it stays below it.
open_by_keys '^Листы стальные$' 'Right Right' 1
check "the sheets window opens" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    xdotool windowmove "$F" 0 0
    calculator_box
    check "5/0 Enter shows the box again" yes "$([ -n "$B" ] && echo yes || echo no)"
    if [ -n "$B" ]; then
        xdotool windowactivate "$F" 2>/dev/null || true
        sleep 0.7
        check "the sheets window activated leaves the box above it" yes "$(stacked_above "$B" "$F")"
    fi
    xdotool key Return
    sleep 0.5
    check "Enter closes that box" 0 "$(boxes)"
    xdotool windowactivate "$F"
    sleep 0.3
    xdotool key alt+F4
    sleep 0.3
fi

# ---- One word for each failure, across windows and presses. Any box of the
# program, by its two titles.
any_boxes() { xdotool search --onlyvisible --name '^(Извините, но \.\.\.|Ошибка!)$' 2>/dev/null | wc -l; }

# A count of 2,5 refused in the sheet blank window (its count at client
# 146,138 px), then a failure typed in the eccentric window and Tab: one
# box, the eccentric's own; the sheet blank says nothing again as it loses
# the focus.
open_window '^Лист \(заготовка\)$' 277 1
check "the sheet blank window opens again" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    S=$F
    type_over 146 138 "2,5"
    xdotool key Tab
    sleep 0.7
    check "a count of 2,5 left with Tab shows one box" 1 "$(any_boxes)"
    xdotool key Return
    sleep 0.5
    open_by_keys '^Эксцентрик$' 'Left Left' 10
    if [ -n "$F" ]; then
        type_over 52 106 100
        type_over 52 135 50
        xdotool key Tab
        sleep 0.7
        check "then the eccentric's failure left with Tab shows one box" 1 "$(any_boxes)"
        check "the eccentric's own" 1 "$(boxes)"
        xdotool key Return
        sleep 0.5
        check "and no other after it" 0 "$(any_boxes)"
        xdotool key alt+F4
        sleep 0.3
    fi
    xdotool windowactivate "$S" 2>/dev/null || true
    sleep 0.3
    xdotool key alt+F4
    sleep 0.3
    check "closing the sheet blank says nothing" 0 "$(any_boxes)"
fi

# A word of the sheet blank's button (its "Теоретическая заготовка" at
# client 275,16 px, the sizes at 146,34, 146,60 and 146,86) over a count
# of 2,5: one box. A click into the eccentric window, open beside it since
# before, and a Tab there say nothing of it again.
open_by_keys '^Эксцентрик$' 'Left Left' 10
if [ -n "$F" ]; then
    E=$F
    xdotool windowmove "$E" 700 450
    open_window '^Лист \(заготовка\)$' 277 1
    if [ -n "$F" ]; then
        S=$F
        type_over 146 34 10
        type_over 146 60 100
        type_over 146 86 300
        type_over 146 138 "2,5"
        check "the sheet blank's sizes typed show no box" 0 "$(any_boxes)"
        xdotool mousemove --window "$S" 275 16 click 1
        sleep 0.7
        check "its button over a count of 2,5 shows one box" 1 "$(any_boxes)"
        xdotool key Return
        sleep 0.5
        xdotool mousemove --window "$E" 52 106 click 1
        sleep 0.7
        check "a click into the eccentric window beside it then shows no box" 0 "$(any_boxes)"
        xdotool key ctrl+a
        xdotool type --delay 80 5
        xdotool key Tab
        sleep 0.7
        check "nor typing and Tab there" 0 "$(any_boxes)"
        xdotool windowactivate "$S" 2>/dev/null || true
        sleep 0.3
        xdotool key alt+F4
        sleep 0.3
    fi
    xdotool windowactivate "$E" 2>/dev/null || true
    sleep 0.3
    xdotool key alt+F4
    sleep 0.3
    check "closing both says nothing" 0 "$(any_boxes)"
fi

# The nuts (the count at client 412,188 px): the count emptied, a click
# into it says nothing, and left with Tab says one box; a click into the
# count to mend it says nothing more, nor a second click.
open_by_keys '^Гайки$' 'Left Left Left Left Left Left' 3
check "the nuts window opens" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    xdotool mousemove --window "$F" 412 188 click 1
    xdotool key ctrl+a BackSpace
    sleep 0.3
    xdotool mousemove --window "$F" 412 188 click 1
    sleep 0.7
    check "the nuts' count emptied, a click into it shows no box" 0 "$(any_boxes)"
    xdotool key Tab
    sleep 0.7
    check "the nuts' count emptied, Tab shows one box" 1 "$(any_boxes)"
    xdotool key Return
    sleep 0.5
    xdotool mousemove --window "$F" 412 188 click 1
    sleep 0.7
    check "a click into the count then shows no box" 0 "$(any_boxes)"
    xdotool mousemove --window "$F" 412 188 click 1
    sleep 0.7
    check "nor a second click" 0 "$(any_boxes)"
    xdotool type --delay 80 2
    xdotool key alt+F4
    sleep 0.3
fi

# A press held on a window that the window manager closes, released over
# the bare desktop: the program never sees the release. Then a failure
# typed in another window and Tab: one box.
open_by_keys '^Листы стальные$' 'Right Right' 1
if [ -n "$F" ]; then
    xdotool mousemove --window "$F" 40 200 mousedown 1
    sleep 0.3
    xdotool key alt+F4
    sleep 0.5
    xdotool mousemove 1000 700 mouseup 1
    sleep 0.3
    check "the sheets window closed under the press" 0 "$(xdotool search --onlyvisible --name '^Листы стальные$' 2>/dev/null | wc -l)"
    open_by_keys '^Эксцентрик$' 'Left Left' 10
    if [ -n "$F" ]; then
        type_over 52 106 100
        type_over 52 135 0
        xdotool key Tab
        sleep 0.7
        check "after the press that never ended, Tab shows one box" 1 "$(any_boxes)"
        xdotool key Return
        sleep 0.5
        xdotool key alt+F4
        sleep 0.3
    fi
fi

# The same by the keyboard alone: the steel sheets, then the bar over them,
# a press held on the bar's picture (client 175,63 px) while the window
# manager closes the bar, or minimises it, released over the bare desktop;
# then, in the sheets brought back (as Alt+Tab does), a box emptied and Tab
# by the keys only: one box.
press_gone_then_keys() {  # "what the window manager does to the bar" "its word"
    open_by_keys '^Листы стальные$' 'Right Right' 1
    S=$F
    open_by_keys '^Пруток$' 'Right Right' 2
    [ -n "$S" ] && [ -n "$F" ] || return 0
    xdotool mousemove --window "$F" 175 63 mousedown 1
    sleep 0.3
    $1
    sleep 0.5
    xdotool mousemove 1000 700 mouseup 1
    sleep 0.3
    check "the bar window $2 under the press" 0 "$(xdotool search --onlyvisible --name '^Пруток$' 2>/dev/null | wc -l)"
    xdotool windowactivate "$S" 2>/dev/null || true
    sleep 0.5
    xdotool key ctrl+a BackSpace
    sleep 0.3
    check "keys only, the bar $2: no box while the box is emptied" 0 "$(any_boxes)"
    xdotool key Tab
    sleep 0.7
    check "keys only, after the press on the bar $2: Tab shows one box" 1 "$(any_boxes)"
    xdotool key Return
    sleep 0.5
    check "and no other after it ($2)" 0 "$(any_boxes)"
    xdotool key alt+F4
    sleep 0.3
    # A minimised bar is still open: closed for what follows.
    B=$(xdotool search --name '^Пруток$' 2>/dev/null | head -n1 || true)
    [ -n "$B" ] && { xdotool windowactivate "$B" 2>/dev/null || true; sleep 0.5; xdotool key alt+F4; sleep 0.3; }
    return 0
}
close_bar() { xdotool key alt+F4; }
minimise_bar() { xdotool windowminimize "$F"; }
press_gone_then_keys close_bar closed
press_gone_then_keys minimise_bar minimised

# A mode option is the user's choice: the bar (diameter at client 175,30,
# count at 263,192, "длину по массе" at 174,132 px) with a count of 0, the
# length mode chosen: one box, the count's; Tab from the count then says
# nothing new.
open_by_keys '^Пруток$' 'Right Right' 2
if [ -n "$F" ]; then
    type_over 175 30 20
    type_over 263 192 0
    xdotool key Tab
    sleep 0.7
    check "a count of 0 for the mass says nothing" 0 "$(any_boxes)"
    xdotool mousemove --window "$F" 174 132 click 1
    sleep 0.7
    check "the length mode chosen over a count of 0 shows one box" 1 "$(any_boxes)"
    xdotool key Return
    sleep 0.5
    xdotool key Tab
    sleep 0.7
    check "Tab from the count then shows none" 0 "$(any_boxes)"
    xdotool key alt+F4
    sleep 0.3
fi

# A long list drops down below its box, eight rows with a scroll bar,
# wholly on the screen: the unequal angles' sizes, 62 of them (the option
# "неравнополочный" at client 16,73 px, the list at 222,70).
open_by_keys '^Уголок$' 'Right Right' 5
if [ -n "$F" ]; then
    xdotool mousemove --window "$F" 16 73 click 1
    sleep 0.5
    xdotool mousemove --window "$F" 222 70 click 1
    sleep 0.8
    popup=""
    for id in $(xdotool search --onlyvisible --class torvin 2>/dev/null); do
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && { popup=$id; break; }
    done
    check "the size list drops down" yes "$([ -n "$popup" ] && echo yes || echo no)"
    if [ -n "$popup" ]; then
        info=$(xwininfo -id "$popup")
        top=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
        height=$(awk '/Height:/ {print $2}' <<<"$info")
        box=$(xwininfo -id "$F" | awk '/Absolute upper-left Y/ {print $4}')
        check "the list opens below its box" yes "$([ "$top" -ge $((box + 70)) ] && echo yes || echo no)"
        check "the list is wholly on the screen" yes "$([ $((top + height)) -le 1024 ] && echo yes || echo no)"
        check "the list shows about eight rows, not all 62" yes "$([ "$height" -le 200 ] && echo yes || echo no)"
        shot list-in-sight
    fi
    xdotool key Escape
    sleep 0.3
    xdotool key alt+F4
    sleep 0.3
fi

# A message box the user sends to another desktop would hold the program
# with nothing in sight: a click in the calculator, or a key, brings it to
# the desktop the user is on, where Enter closes it.
box_elsewhere() {  # "what the user does in the calculator" "its word"
    calculator_box
    [ -n "$B" ] || { check "5/0 Enter shows the box ($2)" yes no; return 0; }
    xdotool set_desktop_for_window "$B" 1 2>/dev/null || true
    sleep 0.5
    check "the box sent to another desktop is out of sight ($2)" 0 "$(xdotool search --onlyvisible --name '^Извините, но \.\.\.$' 2>/dev/null | wc -l)"
    $1
    sleep 1
    check "a $2 in the calculator brings the box to the user's desktop" "$(xdotool get_desktop)" "$(xprop -id "$B" _NET_WM_DESKTOP | awk '{print $3}')"
    check "and there the box takes the keys ($2)" "$((B))" "$(($(xdotool getactivewindow 2>/dev/null || echo 0)))"
    xdotool key Return
    sleep 0.5
    check "Enter closes the box brought back ($2)" 0 "$(boxes)"
}
click_calculator() { xdotool mousemove --window "$W" 100 100 click 1; }
key_calculator() { xdotool windowactivate "$W" 2>/dev/null || true; sleep 0.3; xdotool key a; }
box_elsewhere click_calculator click
box_elsewhere key_calculator key
xdotool key Escape

# A window's menu command brings it to the user: the sheet window sent to
# another desktop comes to the user's when its command is chosen again,
# active there; minimised, it is restored.
sheets_again() {  # "what was done to it"
    open_window '^Листы стальные$' 130 2
    check "the sheet window's command shows it again ($1)" "$((S0))" "$((${F:-0}))"
    check "on the user's desktop ($1)" "$(xdotool get_desktop)" "$(xprop -id "$S0" _NET_WM_DESKTOP | awk '{print $3}')"
    check "and active there ($1)" "$((S0))" "$(($(xdotool getactivewindow 2>/dev/null || echo 0)))"
}
open_window '^Листы стальные$' 130 2
S0=$F
check "the sheet window opens for the desktops" yes "$([ -n "$S0" ] && echo yes || echo no)"
if [ -n "$S0" ]; then
    xdotool set_desktop_for_window "$S0" 1 2>/dev/null || true
    sleep 0.5
    check "the sheet window sent to another desktop is out of sight" "" \
        "$(xdotool search --onlyvisible --name '^Листы стальные$' 2>/dev/null || true)"
    sheets_again "sent to another desktop"
    xdotool windowminimize "$S0"
    sleep 0.5
    check "the sheet window minimised is out of sight" "" \
        "$(xdotool search --onlyvisible --name '^Листы стальные$' 2>/dev/null || true)"
    sheets_again minimised
    xdotool key alt+F4
    sleep 0.3
fi

# Holes on a circle from the menu by the keys (Прочее, its fourth item):
# eight holes on 120 (the count at client 216,66 px, the diameter at
# 216,94); Ctrl+C in the diameter's box copies the table, its header
# first, and so does Ctrl+C in the list (at 200,350), hole 2 the third
# line; with the diameter's text selected, Ctrl+C copies that text. Then
# 360 holes, the picture labelled where the labels fit.
open_by_keys '^Отверстия по окружности$' 'Left Left' 3
check "the holes on a circle open from the menu" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    type_over 216 66 8
    type_over 216 94 120
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+c
    sleep 0.3
    check "Ctrl+C in the diameter's box copies the table's header" "№	Угол, °	X, мм	Y, мм" "$(clipboard | sed -n 1p)"
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    check "Ctrl+C with the diameter's text selected copies that text" "120" "$(clipboard)"
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool mousemove --window "$F" 200 350 click 1
    xdotool key ctrl+c
    sleep 0.3
    check "eight holes on 120: hole 2 at 42,426; 42,426" "2	45,000	42,426	42,426" "$(clipboard | sed -n 3p)"
    check "and no box" 0 "$(any_boxes)"
    shot holes-on-a-circle
    type_over 216 66 360
    xdotool key Tab
    sleep 0.5
    check "360 holes: no box" 0 "$(any_boxes)"
    shot holes-360
    xdotool key alt+F4
    sleep 0.3
fi

# Меры и единицы (Прочее, its third item): "3/8" typed as inches gives
# 9,525 mm, "1 3/8" 34,925. The quantity list at client 60,20 px (Down four
# times to "длина"), the units' lists at 396,66 and 396,154 (Down to
# "дюйм", the sixth after "км", and to "мм", the fourth), the amount at
# 256,66 and the result at 256,154.
open_by_keys '^Меры и единицы$' 'Left Left' 2
check "the units open from the menu" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    xdotool mousemove --window "$F" 60 20 click 1
    xdotool key Home Down Down Down Down
    xdotool mousemove --window "$F" 396 66 click 1
    sleep 0.3
    xdotool key Escape
    xdotool key Down Down Down Down Down Down
    xdotool mousemove --window "$F" 396 154 click 1
    sleep 0.3
    xdotool key Escape
    xdotool key Down Down Down Down
    type_over 256 66 "3/8"
    check "3/8 inch in mm" "9,525" "$(text_in 256 154)"
    type_over 256 66 "1 3/8"
    check "1 3/8 inch in mm" "34,925" "$(text_in 256 154)"
    check "and no box" 0 "$(any_boxes)"
    shot units-fraction
    xdotool key alt+F4
    sleep 0.3
fi

# The cutting conditions from the menu by the keys (Прочее, its fifth item):
# D 50 (the box at client 468,18 px), v 120 (468,43) and f 0,2 (468,93)
# typed under the Russian layout give n 763,944 (468,68); "дюймы" (client
# 110,206) shows D as 1,96850393700787 inches, n the same; "мм" (25,206)
# shows the 50 typed. With ap 2 (468,143) and kc 2000 (468,268) the torque
# (client 782,218) is 20 Н•м, in inches 14,751 фунт-сила•фут.
open_by_keys '^Режимы резания$' 'Left Left' 4
check "the cutting conditions open from the menu" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    setxkbmap -layout ru -option '' 2>/dev/null || echo "gui-check: setxkbmap cannot set ru: the comma typed as under us"
    sleep 0.3
    type_over 468 18 50
    type_over 468 43 120
    type_over 468 93 0,2
    type_over 468 143 2
    type_over 468 268 2000
    setxkbmap -layout us -option '' 2>/dev/null || true
    sleep 0.3
    check "D 50 and v 120 give n 763,944" "763,944" "$(text_in 468 68)"
    check "f reads 0,2" "0,2" "$(text_in 468 93)"
    xdotool mousemove --window "$F" 110 206 click 1
    sleep 0.5
    check "in inches D shows 1,96850393700787" "1,96850393700787" "$(text_in 468 18)"
    check "and n stays 763,944" "763,944" "$(text_in 468 68)"
    check "the torque in pound-force feet" "14,751" "$(text_in 782 218)"
    shot cutting-inches
    xdotool mousemove --window "$F" 25 206 click 1
    sleep 0.5
    check "in millimetres again D shows the 50 typed" 50 "$(text_in 468 18)"
    check "the torque in newton-metres" 20 "$(text_in 782 218)"
    check "and no box" 0 "$(any_boxes)"
    shot cutting
    xdotool key alt+F4
    sleep 0.3
fi

# Допуски from the menu by the keys (Прочее, its first item): a nominal size
# of 40 (the box at client 664,46 px), then "g6" typed into the shaft list
# (its text at client 650,87) picks g6, as any list finds an item by its
# letters; no box on the way.
open_by_keys '^Допуски$' 'Left Left' 0
check "the fits window opens from the menu" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    type_over 664 46 40
    xdotool mousemove --window "$F" 650 87 click 1
    sleep 0.3
    xdotool type --delay 80 g6
    sleep 0.3
    check "\"g6\" typed into the shaft list picks g6" g6 "$(text_in 650 87)"
    check "and shows no box" 0 "$(boxes)"
    shot fits-g6
    xdotool key alt+F4
    sleep 0.3
fi

# Болты from the menu (Метиз, its first item): under the Russian layout
# "60" typed into the length list (client 125,142) picks 60, its mass (the
# box at 305,142) then that of M6x60; no box on the way. Under the Latin
# layout "M12" typed into the size list (120,113), whose items read М12 with
# a Cyrillic М, picks М12 and its mass.
open_window '^Болты$' 172 1
check "the bolts window opens from the menu" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    setxkbmap -layout ru -option '' 2>/dev/null || echo "gui-check: setxkbmap cannot set ru: the keys typed as under us"
    sleep 0.3
    xdotool mousemove --window "$F" 125 142 click 1
    sleep 0.3
    xdotool key --delay 80 6 0
    sleep 0.5
    setxkbmap -layout us -option '' 2>/dev/null || true
    check "\"60\" typed into the length list computes its mass" "15,13" "$(text_in 305 142)"
    check "and shows no box" 0 "$(any_boxes)"
    shot bolts-typed
    xdotool mousemove --window "$F" 120 113 click 1
    sleep 0.3
    xdotool type --delay 80 M12
    sleep 0.5
    check "a Latin \"M12\" typed into the size list picks М12" "М12" "$(text_in 120 113)"
    check "and computes the mass of М12x14" "29,82" "$(text_in 305 142)"
    check "and shows no box" 0 "$(any_boxes)"
    shot bolts-latin-m12
    xdotool key alt+F4
    sleep 0.3
fi

# ---- A pattern without a printer (this desktop has none): Печатать in the
# spring window (D 20, d 2, H 50 and t 6 at client 112,66, 98, 130 and 162
# px, the print key at 429,260) opens Qt's save dialog, the window's name
# offered as the file's in the name field, which has the keys; Enter saves
# it where it is offered (the home folder: there is no documents folder)
# and a message names the file. The focus is back on the print key: Space
# offers the dialog again, and Escape there writes and says nothing.
open_window '^Пружина$' 277 5
check "the spring window opens from the menu" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    for field in "66 20" "98 2" "130 50" "162 6"; do
        read -r y text <<<"$field"
        type_over 112 "$y" "$text"
    done
    save_dialog() { xdotool search --onlyvisible --name '^Принтер не найден' 2>/dev/null | wc -l; }
    await_save_dialog() {
        for _ in $(seq 50); do [ "$(save_dialog)" = 1 ] && break; sleep 0.1; done
        sleep 0.5
    }
    xdotool mousemove --window "$F" 429 260 click 1
    await_save_dialog
    check "Печатать with no printer offers to save the page as a PDF" 1 "$(save_dialog)"
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    check "the file offered is named by the window" "Пружина.pdf" "$(clipboard)"
    shot pdf-dialog
    xdotool key Return
    sleep 1
    check "saving writes the page as a PDF" "%PDF-" "$(head -c 5 "$TMP/home/Пружина.pdf" 2>/dev/null || true)"
    check "and a message names the file" 1 "$(xdotool search --onlyvisible --name '^Печать$' 2>/dev/null | wc -l)"
    shot pdf-saved
    xdotool key Return
    sleep 0.5
    saved=$(stat -c %Y "$TMP/home/Пружина.pdf" 2>/dev/null || true)
    xdotool key space
    await_save_dialog
    check "the focus back on the print key: Space offers the dialog again" 1 "$(save_dialog)"
    xdotool key Escape
    sleep 0.5
    check "Escape closes it" 0 "$(save_dialog)"
    check "and says nothing" 0 "$(xdotool search --onlyvisible --name '^(Печать|Извините, но \.\.\.)$' 2>/dev/null | wc -l)"
    check "nor writes" "$saved 1" \
        "$(stat -c %Y "$TMP/home/Пружина.pdf" 2>/dev/null || true) $(ls "$TMP/home" | grep -c '\.pdf$' || true)"
    xdotool key alt+F4
    sleep 0.3
fi

# ---- Keys land where the focus is: a click into another box says the
# refusal held in the box left, one box, and sends the focus back there with
# its text selected, so that what is typed next mends it (the scenario
# runner's type steps do the same). Typed under the Russian layout.
russian_keys() {  # the keys typed as under the usual Russian layout
    setxkbmap -layout ru -option '' 2>/dev/null || echo "gui-check: setxkbmap cannot set ru: the keys typed as under us"
    sleep 0.3
}
us_keys() {  # and back
    setxkbmap -layout us -option '' 2>/dev/null || true
    sleep 0.3
}
wait_boxes() {  # the count of boxes waited for, up to 3 s
    local i
    for ((i = 0; i < 30; i++)); do [ "$(boxes)" = "$1" ] && return 0; sleep 0.1; done
}
focused_text() {  # the focused box's selected text
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+c
    sleep 0.3
    clipboard
}

# Конусность (Прочее, its second item; D at client 121,438 px, d 241,438,
# L 121,462, Lд 241,462, the ratio 501,332): D 30, d 20, L 0,000000001, then
# a click into Lд; 1000 typed after the box replaces L: the ratio 1:100.
open_by_keys '^Конусность$' 'Left Left' 1
check "the tapers window opens from the menu" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    russian_keys
    type_over 121 438 30
    type_over 241 438 20
    type_over 121 462 0,000000001
    check "L 0,000000001 typed shows no box" 0 "$(boxes)"
    xdotool mousemove --window "$F" 241 462 click 1
    wait_boxes 1
    check "a click into Lд then shows one box" 1 "$(boxes)"
    xdotool key Return
    wait_boxes 0
    check "OK closes it, and no other shows" 0 "$(boxes)"
    check "the focus is back in L, its text selected" "0,000000001" "$(focused_text)"
    xdotool type --delay 80 1000
    sleep 0.3
    us_keys
    check "1000 typed then replaces L" 1000 "$(text_in 121 462)"
    check "Lд stays empty" "" "$(text_in 241 462)"
    check "the taper of D 30, d 20, L 1000" "1:100" "$(text_in 501 332)"
    check "and no box after it" 0 "$(any_boxes)"
    shot tapers-mended
    xdotool key alt+F4
    sleep 0.3
fi

# Метрическая (Резьбы, its sixth item; "для гайки" at client 200,34 px, the
# percent at 289,405, the size list's item 10 at 34,222, the drill for the
# percent at 365,405): the percent 750 left with Tab says one box; a click
# into the size list asks again: one box; "1,2" typed after it mends the
# percent, the size stays M10: the drill 9,977.
open_by_keys '^Метрическая$' 'Right Right Right Right Right' 5
check "the metric thread window opens from the menu" yes "$([ -n "$F" ] && echo yes || echo no)"
if [ -n "$F" ]; then
    russian_keys
    xdotool mousemove --window "$F" 200 34 click 1
    sleep 0.3
    xdotool mousemove --window "$F" 289 405 click 1
    xdotool type --delay 80 0
    xdotool key Tab
    wait_boxes 1
    check "a percent of 750 left with Tab shows one box" 1 "$(boxes)"
    xdotool key Return
    wait_boxes 0
    xdotool mousemove --window "$F" 34 222 click 1
    wait_boxes 1
    check "a click into the size list then shows one box" 1 "$(boxes)"
    xdotool key Return
    wait_boxes 0
    check "OK closes it, and no other shows" 0 "$(boxes)"
    check "the focus is back in the percent, its text selected" 750 "$(focused_text)"
    xdotool type --delay 80 1,2
    sleep 0.3
    us_keys
    check "1,2 typed then mends the percent" "1,2" "$(text_in 289 405)"
    check "and no box after it" 0 "$(any_boxes)"
    shot metric-mended
    # The drill is a caption: sent to the calculator by a double click, and
    # "+" puts it into register Y, which Ctrl+C copies.
    xdotool mousemove --window "$F" 365 405 click --repeat 2 --delay 80 1
    sleep 0.3
    xdotool windowactivate "$W"
    sleep 0.3
    xdotool key plus
    check "the size stays M10: the drill for 1,2 % of it" "9,977" "$(focused_text)"
    xdotool key Escape
    xdotool windowactivate "$F"
    sleep 0.3
    xdotool key alt+F4
    sleep 0.3
fi

report
