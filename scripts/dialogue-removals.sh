#!/usr/bin/env bash
# Each decision of the dialogue held by its row's case: a marker
#
#   // removal ROW: `OLD` → `NEW`
#
# in src/kit/dialogue.cpp or src/kit/app.cpp stands above the line that
# holds one decision of the table in src/kit/dialogue.h (several markers may
# stand above one line); OLD → NEW on that line takes the decision out. Each
# marker's edit is made alone, the kit's tests are built and the dialogue's
# tests run; the case named ROW (Dialogue/DialogueTable.Row/ROW) must fail.
# A line a decision prints its row, its place, the cases that failed and
# "ok" or "HOLDS" (its own case passed). The sources are restored and the
# tests built again after, whatever stops the check; it fails when a
# decision holds, when a marker's OLD is not on its line, or when the
# unedited tests fail.
#
#   bash scripts/dialogue-removals.sh [BUILD_DIR [ROW...]]
#
# BUILD_DIR is a configured build with TORVIN_TESTS=ON (default: build);
# given rows, only their decisions are taken out.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift $(($# > 0 ? 1 : 0))
only=" $* "
sources=(src/kit/dialogue.cpp src/kit/app.cpp)
work=$(mktemp -d)
for f in "${sources[@]}"; do cp "$f" "$work/$(basename "$f")"; done

restore() {
    for f in "${sources[@]}"; do cp "$work/$(basename "$f")" "$f"; done
    cmake --build "$build" -j4 --target kit-tests >/dev/null || true
    rm -rf "$work"
}
trap restore EXIT
trap 'exit 130' INT TERM

# The dialogue's tests, in the comma locale: prints the cases that failed,
# one a line; a run that dies names the case it died in.
failing() {
    local out
    out=$(QT_QPA_PLATFORM=offscreen LC_ALL=ru_RU.UTF-8 TORVIN_EXPECT_SIGN=, \
        timeout 120 "$build/tests/kit-tests" --gtest_filter='Dialogue*' 2>&1) && return 0
    local failed
    failed=$(sed -n 's/^\[  FAILED  \] \([A-Za-z][^ ,]*\.[^ ,]*\).*/\1/p' <<<"$out" | sort -u)
    if [[ -z $failed ]]; then
        # Died (a crash, a hang): the case that started last and did not end.
        failed="$(grep '^\[ RUN      \]' <<<"$out" | tail -1 | sed 's/^\[ RUN      \] //') (died)"
    fi
    echo "$failed"
}

cmake --build "$build" -j4 --target kit-tests >/dev/null
if [[ -n $(failing) ]]; then
    echo "the dialogue's tests fail unedited" >&2
    exit 1
fi

status=0
for f in "${sources[@]}"; do
    n=0
    marks=()
    while IFS= read -r line; do
        n=$((n + 1))
        if [[ $line =~ ^[[:space:]]*//\ removal\ ([a-z_]+):\ \`(.*)\`\ →\ \`(.*)\`$ ]]; then
            marks+=("${BASH_REMATCH[1]}"$'\t'"${BASH_REMATCH[2]}"$'\t'"${BASH_REMATCH[3]}")
            continue
        fi
        for m in "${marks[@]}"; do
            IFS=$'\t' read -r row old new <<<"$m"
            [[ $only == "  " || $only == *" $row "* ]] || continue
            if [[ $line != *"$old"* ]]; then
                echo "$row $f:$n: \`$old\` is not on the line" >&2
                status=1
                continue
            fi
            edited=${line/"$old"/"$new"}
            text=$edited awk -v n="$n" 'NR == n { print ENVIRON["text"]; next } { print }' \
                "$work/$(basename "$f")" >"$f"
            if ! cmake --build "$build" -j4 --target kit-tests >"$work/build.log" 2>&1; then
                echo "$row $f:$n \`$old\` → \`$new\`: does not build: $(grep -m1 'error:' "$work/build.log")" >&2
                status=1
            else
                cases=$(failing | sed 's|^Dialogue/DialogueTable.Row/||' | tr '\n' ' ')
                verdict=ok
                [[ " $cases" == *" $row "* ]] || { verdict=HOLDS; status=1; }
                echo "$row $f:$n \`$old\` → \`$new\`: ${cases:-none} $verdict"
            fi
            cp "$work/$(basename "$f")" "$f"
        done
        marks=()
    done <"$work/$(basename "$f")"
done
exit $status
