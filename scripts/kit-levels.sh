#!/usr/bin/env bash
# The kit in levels: no loop of includes or of calls among the files of
# src/kit. A file's piece is its name without the extension (form.h and
# form.cpp are one piece). A piece depends on each kit header it includes
# and, given the kit's object files, on each piece whose object defines a
# symbol its object uses (a call, a variable, a class's virtual table). A
# loop among the pieces is printed and fails the check.
#
#   bash scripts/kit-levels.sh [SRC_KIT_DIR [OBJECT...]]
#
# Without objects only the includes are read. ctest runs it with the objects
# of the kit's library (entry kit-levels; an argument may hold several,
# separated by semicolons, as CMake lists them).
set -euo pipefail
export LC_ALL=C
kit=${1:-"$(dirname "$0")/../src/kit"}
shift $(($# > 0 ? 1 : 0))
objects=()
for a in "$@"; do
    IFS=';' read -ra more <<<"$a"
    for o in "${more[@]}"; do [[ $o == *.o ]] && objects+=("$o"); done  # not a precompiled header
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The piece of a path: its file name up to the first dot.
piece='function piece(path,  b) { b = path; sub(/.*\//, "", b); sub(/\..*/, "", b); return b }'

awk "$piece"'
    FNR == 1 { p = piece(FILENAME); print p, p }
    /^[[:space:]]*#[[:space:]]*include[[:space:]]*"kit\/[A-Za-z0-9_]*\.h"/ {
        d = $0; sub(/^[^"]*"kit\//, "", d); sub(/\.h".*/, "", d); print p, d
    }' "$kit"/*.h "$kit"/*.cpp >"$work/edges"

if ((${#objects[@]} > 0)); then
    # A symbol's piece is the one object that defines it (a class's virtual
    # table and type go with its first virtual function defined out of line);
    # inline code and templates, defined wherever they are used, are the
    # includes' business above.
    nm -A -P --defined-only "${objects[@]}" | awk "$piece"'
        { sub(/:$/, "", $1); print $2, piece($1) }' | sort -u \
        | awk '{ n[$1]++; at[$1] = $2 } END { for (s in n) if (n[s] == 1) print s, at[s] }' | sort -k1,1 >"$work/defined"
    nm -A -P --undefined-only "${objects[@]}" | awk "$piece"'
        { sub(/:$/, "", $1); print $2, piece($1) }' | sort -k1,1 >"$work/used"
    join "$work/used" "$work/defined" | awk '$2 != $3 { print $2, $3 }' | sort -u >>"$work/edges"
fi

if ! tsort "$work/edges" >/dev/null 2>"$work/loop"; then
    # tsort names the pieces of each loop it breaks, one a line.
    sed -n 's/^tsort: \([A-Za-z0-9_]*\)$/\1/p' "$work/loop" | sort -u >"$work/looping"
    echo "kit-levels: loops among these pieces of src/kit, each shown with what it uses of the others:" >&2
    awk 'NR == FNR { in_loop[$1] = 1; next } $1 != $2 && in_loop[$1] && in_loop[$2]' \
        "$work/looping" "$work/edges" | sort -u | awk '
        $1 != last { if (last != "") print line; line = "  " $1 " ->"; last = $1 }
        { line = line " " $2 }
        END { if (last != "") print line }' >&2
    exit 1
fi
echo "kit-levels: $(cut -d' ' -f1 "$work/edges" | sort -u | wc -l) pieces of src/kit, no loop"
