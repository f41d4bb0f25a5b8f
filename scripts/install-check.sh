#!/usr/bin/env bash
# The program as installed: `cmake --install` into a staging folder, the
# menu entry checked with desktop-file-validate, the icon it names present
# in every size, the Debian package's dependencies and paths; then the
# installed program started by its name on Xvfb with openbox, by a user who
# may not write its folder: its window shows, carries the class the entry
# names, loads no printing, computes 2+3, keeps its keys' faces in the
# per-user cache folder, and its data file goes to the per-user data folder,
# made where the new home has none, and is read back at the next start,
# where a print loads the installed print module; a data file left open to
# others is the user's alone once the program has opened it, through a run
# that saves nothing too; and the data file is kept through a ~/.local that
# is the user's own link to a folder elsewhere; then installed to a prefix
# of its own and run by the one who installed it
# (root too): nothing is written under the prefix; and a copy of the
# program in a folder anyone may write, where another user (a throwaway
# account, as root) links the print module to one of theirs, loads nothing
# of theirs and says printing is unavailable, while a stale module is
# refused unloaded. Needs a build (scripts/bootstrap.sh),
# and desktop-file-validate, Xvfb, openbox, xdotool and xclip
# (scripts/bootstrap.sh test installs them).
#   scripts/install-check.sh [build folder]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
ID=torvin
TITLE='^Калькулятор Торвин$'
DATAFILE='Calс.dаt'  # the с and а are Cyrillic
ICON_SIZES="16 22 24 32 48 64 128 256"

NAME=install-check
. "$ROOT/scripts/x-desktop.sh"

tool=$(missing_tool desktop-file-validate)
[ -z "$tool" ] || { echo "install-check: $tool is missing (scripts/bootstrap.sh test installs it)" >&2; exit 1; }
chmod 755 "$TMP"

yes_no() { if "$@"; then echo yes; else echo no; fi; }

# ---- the installed files
STAGE=$TMP/stage
DESTDIR=$STAGE cmake --install "$BUILD" --prefix /usr >"$TMP/install.log"
PREFIX=$STAGE/usr
ENTRY=$PREFIX/share/applications/$ID.desktop
check "the program is installed to bin/" yes "$(yes_no test -x "$PREFIX/bin/$ID")"
check "the menu entry is installed" yes "$(yes_no test -f "$ENTRY")"
echo "install-check: desktop-file-validate $ENTRY"
if desktop-file-validate "$ENTRY"; then validated=yes; else validated=no; fi
check "desktop-file-validate passes" yes "$validated"
key() { sed -n "s/^$1=//p" "$ENTRY" | head -n1; }
check "the entry starts the program by its name" "$ID" "$(key Exec)"
icon=$(key Icon)
for size in $ICON_SIZES; do
    png=$PREFIX/share/icons/hicolor/${size}x$size/apps/$icon.png
    check "the icon \"$icon\" at $size px" "PNG $size x $size" \
        "$(file -b "$png" 2>/dev/null | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/PNG \1 x \2/p')"
done

# ---- the Debian package
(cd "$BUILD" && cpack -G DEB >"$TMP/cpack.log" 2>&1) || { cat "$TMP/cpack.log" >&2; exit 1; }
deb=$(ls -t "$BUILD"/"${ID}"_*.deb | head -n1)
depends=$(dpkg-deb -f "$deb" Depends)
echo "install-check: $(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
check "the package depends on the Qt libraries" yes "$(yes_no grep -q 'libqt6widgets6 (>=' <<<"$depends")"
check "the package depends on GMP" yes "$(yes_no grep -q 'libgmp10 (>=' <<<"$depends")"
check "the package depends on libacl" yes "$(yes_no grep -q 'libacl1 (>=' <<<"$depends")"
check "the package depends on MPFR, which the program loads" yes "$(yes_no grep -q 'libmpfr[0-9]* (>=' <<<"$depends")"
check "the program does not link MPFR" "" "$(readelf -d "$PREFIX/bin/$ID" | grep -i 'NEEDED.*libmpfr' || true)"
check "the package has a maintainer" yes "$(yes_no test -n "$(dpkg-deb -f "$deb" Maintainer)")"
check "the package installs nothing outside /usr" "" "$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' || true)"
check "the package holds what the install does" "$(cd "$STAGE" && find . -type f | sort)" \
    "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)"

# ---- the installed program on a desktop
# The installed folder may not be written, as under /usr: the data file must
# go to the per-user data folder. root may write anywhere, so the program
# runs as an ordinary user then.
chmod -R a-w "$PREFIX"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    user=nobody
else
    user=$(id -un)
fi
# A new account's home: no data folder yet; the program makes it.
HOMEDIR=$TMP/home
mkdir -p "$HOMEDIR" "$TMP/xdg"
chmod 700 "$TMP/xdg"
chown -R "$user" "$HOMEDIR" "$TMP/xdg"

desktop_start

# Who runs the program, from which install: as_user, RUN_HOME, RUN_XDG and RUN_PREFIX.
RUN_HOME=$HOMEDIR
RUN_XDG=$TMP/xdg
RUN_PREFIX=$PREFIX
RUN_ENV=()  # more of the environment, NAME=value each
start() {  # starts the installed program by its name; sets PROG and W
    env -i DISPLAY="$DISPLAY" HOME="$RUN_HOME" XDG_RUNTIME_DIR="$RUN_XDG" PATH="$RUN_PREFIX/bin:/usr/bin:/bin" \
        LC_ALL=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb "${RUN_ENV[@]}" "${as_user[@]}" "$ID" >>"$TMP/prog.log" 2>&1 &
    PROG=$!
    PIDS+=($PROG)
    wait_for_window "$TITLE" "$TMP/prog.log"
}
stop() {  # closes the main window as a user does; the program ends
    xdotool windowactivate --sync "$W" 2>/dev/null || true
    xdotool key alt+F4
    for _ in $(seq 100); do kill -0 "$PROG" 2>/dev/null || break; sleep 0.1; done
    check "the program ends when its window is closed" no "$(yes_no kill -0 "$PROG" 2>/dev/null)"
}
width() { xwininfo -id "$W" | awk '/^ *Width:/ {print $2}'; }
# The spring window's print (Заготовки, its fifth item; D, d, H and t at
# client 112,66, 98, 130 and 162 px, the print key at 429,260). No printer
# here: the program offers to save the page as a PDF (SAVE_OFFERED: 1 when
# its dialog showed), and Escape cancels it (or closes a box that says it
# could not print); the spring window is closed after. S is the spring
# window, empty when it did not open.
print_spring() {
    open_window '^Пружина$' 277 5
    S=$F
    [ -n "$S" ] || return 0
    local field y text
    for field in "66 20" "98 2" "130 50" "162 6"; do
        read -r y text <<<"$field"
        xdotool mousemove --window "$S" 112 "$y" click 1
        xdotool key ctrl+a
        xdotool type --delay 50 "$text"
    done
    xdotool mousemove --window "$S" 429 260 click 1
    sleep 1.5
    PRINT_MAPS=$(maps)
    SAVE_OFFERED=$(xdotool search --onlyvisible --name '^Принтер не найден' 2>/dev/null | wc -l)
    xdotool key Escape
    sleep 0.3
    xdotool key alt+F4
    sleep 0.3
}

start
check "the window's class is the entry's StartupWMClass" "\"$ID\", \"$(key StartupWMClass)\"" \
    "$(xprop -id "$W" WM_CLASS | sed 's/^WM_CLASS(STRING) = //')"
# A start loads none of the printing: Qt's and the program's print module
# come with the first print.
maps() { cat "/proc/$PROG/maps" 2>/dev/null || true; }
check "a start loads no printing" 0 "$(maps | grep -c 'libQt6PrintSupport\|libtorvin-print' || true)"
check "a start loads no MPFR" 0 "$(maps | grep -c 'libmpfr' || true)"
xdotool type --delay 50 "2+3"
xdotool key Return
xdotool key ctrl+c
sleep 0.3
check "2+3 Enter gives 5" 5 "$(xclip -o -selection clipboard 2>/dev/null || true)"
# The data file keeps the main window's width.
first=$(width)
xdotool windowsize "$W" $((first + 120)) "$(xwininfo -id "$W" | awk '/^ *Height:/ {print $2}')"
sleep 0.5
wider=$(width)
stop
USERFILE=$HOMEDIR/.local/share/torvin/torvin/$DATAFILE
check "the data file is in the per-user data folder" yes "$(yes_no test -s "$USERFILE")"
check "the data folder is made for the user alone" "700 700 700 700 $user" \
    "$(cd "$HOMEDIR" && stat -c %a .local .local/share .local/share/torvin .local/share/torvin/torvin | xargs) $(stat -c %U "$HOMEDIR/.local")"
check "no data file beside the installed program" no "$(yes_no test -e "$PREFIX/bin/$DATAFILE")"
check "the keys' faces are kept in the per-user cache folder" yes \
    "$(yes_no test -s "$HOMEDIR/.cache/torvin/torvin/key-faces")"
check "the cache folder and file are the user's alone" "700 700 700 600 $user" \
    "$(cd "$HOMEDIR" && stat -c %a .cache .cache/torvin .cache/torvin/torvin .cache/torvin/torvin/key-faces | xargs) $(stat -c %U "$HOMEDIR/.cache")"

start
check "the next start reads the width back" "$wider" "$(width)"
check "the width kept differs from the first" yes "$(yes_no test "$wider" != "$first")"
# The spring window's print loads the installed print module.
print_spring
check "the spring window opens" yes "$(yes_no test -n "$S")"
if [ -n "$S" ]; then
    library=$(cd "$PREFIX" && find . -name libtorvin-print.so | sed 's|^\.||')
    check "the print module is installed" yes "$(yes_no test -n "$library")"
    check "a print loads it from where it was installed" yes "$(yes_no grep -q " $PREFIX$library\$" <<<"$PRINT_MAPS")"
    check "and finds it" "" "$(grep 'print module\|printing is unavailable' "$TMP/prog.log" || true)"
    check "with no printer it offers to save the page as a PDF" 1 "$SAVE_OFFERED"
fi
stop

# A data file left open to others (0666, as an older build left it) is the
# user's alone from the moment the program opens it, also through a run
# that changes nothing in it: started and closed at the same width, its
# record unchanged, the same file, not a saved copy.
chmod 666 "$USERFILE"
record=$(od -An -tx1 "$USERFILE" | tr -d ' \n')
inode=$(stat -c %i "$USERFILE")
start
check "a data file left 0666 is 0600 once the program has started" 600 "$(stat -c %a "$USERFILE")"
stop
check "and 0600 after a run that changed nothing" 600 "$(stat -c %a "$USERFILE")"
check "its record unchanged" "$record" "$(od -An -tx1 "$USERFILE" | tr -d ' \n')"
check "the same file, not a saved copy" "$inode" "$(stat -c %i "$USERFILE")"

# ---- a home whose ~/.local is the user's own link to a folder of theirs
# elsewhere, as dotfile managers make them: the data file is kept there.
RUN_HOME=$TMP/linkhome
ELSEWHERE=$TMP/elsewhere
mkdir -p "$RUN_HOME" "$ELSEWHERE/local"
chmod 700 "$RUN_HOME" "$ELSEWHERE" "$ELSEWHERE/local"
ln -s "$ELSEWHERE/local" "$RUN_HOME/.local"
chown -R "$user" "$RUN_HOME" "$ELSEWHERE"
chown -h "$user" "$RUN_HOME/.local"
start
stop
check "the data file is kept through the user's own link" yes \
    "$(yes_no test -s "$ELSEWHERE/local/share/torvin/torvin/$DATAFILE")"
check "the link is left as it was" "$ELSEWHERE/local" "$(readlink "$RUN_HOME/.local")"
check "no folder was refused" "" "$(grep 'no data file is kept' "$TMP/prog.log" || true)"

# ---- the program run by the one who installed it (root, when root runs
# this), from a prefix of their own it may write: it still writes nothing
# beside itself, its data file goes to the per-user data folder.
as_user=()
RUN_PREFIX=$TMP/prefix
RUN_XDG=$TMP/installer-xdg
# Its home lies in the temporary folder, which is sticky: root's too.
RUN_HOME=$TMP/installer-home
cmake --install "$BUILD" --prefix "$RUN_PREFIX" >>"$TMP/install.log"
# A home as a desktop session leaves it: its data folder is there and keeps
# its mode.
mkdir -p "$RUN_HOME/.local/share" "$RUN_XDG"
chmod 755 "$RUN_HOME/.local/share"
chmod 700 "$RUN_XDG"
installed=$(cd "$RUN_PREFIX" && find . -printf '%p %s\n' | sort)
start
xdotool windowsize "$W" $((first + 60)) "$(xwininfo -id "$W" | awk '/^ *Height:/ {print $2}')"
sleep 0.5
stop
check "the installer's run writes nothing under the prefix" "$installed" \
    "$(cd "$RUN_PREFIX" && find . -printf '%p %s\n' | sort)"
check "the installer's data file is in their per-user data folder" yes \
    "$(yes_no test -s "$RUN_HOME/.local/share/torvin/torvin/$DATAFILE")"
check "the installer's data folder keeps its mode" 755 "$(stat -c %a "$RUN_HOME/.local/share")"

# ---- the print module only from where no other user could have put it:
# a copy of the program in a folder anyone may write, where another user
# links ../lib/torvin/libtorvin-print.so to a module of theirs, prints
# nothing and loads nothing of theirs, as root too. The modules the tests
# build say when they are loaded: the same marked module where no one
# else could have put it is loaded, proving the mark; a stale module of the
# builds before the plugin, and one of another version of the program, are
# refused there without being loaded.
MARKED=$BUILD/check-modules/marked/libtorvin-print.so
STALE=$BUILD/check-modules/stale/libtorvin-print.so
OTHER_VERSION=$BUILD/check-modules/other-version/libtorvin-print.so
if [ -f "$MARKED" ] && [ -f "$STALE" ] && [ -f "$OTHER_VERSION" ]; then
    MARK=$TMP/load-mark
    RUN_ENV=(TORVIN_TEST_LOAD_MARK="$MARK")
    # Another user: a throwaway account when root runs this; else the user
    # plants it themselves, and the folder anyone may write is refused alike.
    other_user
    # Starts the copy under a folder, prints from the spring window and ends
    # it; LOG is what it said.
    print_from() {  # folder
        RUN_PREFIX=$1
        : >"$MARK"
        local from
        from=$(wc -l <"$TMP/prog.log")
        start
        print_spring
        stop
        LOG=$(tail -n +"$((from + 1))" "$TMP/prog.log")
    }
    said() { grep -c "$1" <<<"$LOG" || true; }

    WW=$TMP/open-to-all
    mkdir -p "$WW/bin"
    chmod 777 "$WW"
    cp "$PREFIX/bin/$ID" "$WW/bin/"
    THEIRS=$TMP/theirs
    mkdir "$THEIRS"
    [ -z "${OTHER:-}" ] || chown "$OTHER" "$THEIRS"
    "${as_other[@]}" mkdir -p "$WW/lib/torvin"
    "${as_other[@]}" cp "$MARKED" "$THEIRS/"
    "${as_other[@]}" ln -s "$THEIRS/libtorvin-print.so" "$WW/lib/torvin/libtorvin-print.so"
    print_from "$WW"
    check "another user's module beside a copy in a folder anyone may write: printing unavailable" 1 \
        "$(said "open-to-all: other users may write in it; printing is unavailable")"
    check "one line said of it" 1 "$(said 'printing is unavailable\|print module')"
    check "their module is not loaded" "0 0" "$(said 'marked print module was loaded') $(wc -l <"$MARK")"
    check "nor mapped" 0 "$(grep -c "$THEIRS" <<<"$PRINT_MAPS" || true)"
    check "the page can still be saved as a PDF" 1 "$SAVE_OFFERED"
    # Their link in the module's folder's place, to a folder of root's that
    # holds a module of root's: each is root's, yet the way to them is not.
    ROOTS=$TMP/roots-modules
    mkdir "$ROOTS"
    cp "$MARKED" "$ROOTS/"
    "${as_other[@]}" rm -r "$WW/lib/torvin"
    "${as_other[@]}" ln -s "$ROOTS" "$WW/lib/torvin"
    print_from "$WW"
    check "their link to a folder of root's: printing unavailable" 1 \
        "$(said "open-to-all: other users may write in it; printing is unavailable")"
    check "root's module on their way is not loaded" "0 0" "$(said 'marked print module was loaded') $(wc -l <"$MARK")"

    OWN=$TMP/own-copy
    mkdir -p "$OWN/bin" "$OWN/lib/torvin"
    cp "$PREFIX/bin/$ID" "$OWN/bin/"
    cp "$MARKED" "$OWN/lib/torvin/"
    print_from "$OWN"
    check "the marked module where no one else could put it is loaded" "1 1" \
        "$(said 'marked print module was loaded') $(wc -l <"$MARK")"
    check "and nothing refused" 0 "$(said 'printing is unavailable')"

    cp "$STALE" "$OWN/lib/torvin/libtorvin-print.so"
    print_from "$OWN"
    check "a stale module is refused in one line" 1 \
        "$(said "$OWN/lib/torvin/libtorvin-print.so: it is not a print module; printing is unavailable")"
    check "the one line said of it" 1 "$(said 'libtorvin-print.so')"
    check "and not loaded" "0 0" "$(said 'marked print module was loaded') $(wc -l <"$MARK")"

    cp "$OTHER_VERSION" "$OWN/lib/torvin/libtorvin-print.so"
    print_from "$OWN"
    check "a module of another version is refused in one line" 1 \
        "$(said "$OWN/lib/torvin/libtorvin-print.so: it is the print module of another version; printing is unavailable")"
    check "and not loaded" "0 0" "$(said 'marked print module was loaded') $(wc -l <"$MARK")"
    RUN_ENV=()
else
    echo "install-check: no check modules in $BUILD (a build with the tests makes them): the print module's refusals are not checked"
fi

report
