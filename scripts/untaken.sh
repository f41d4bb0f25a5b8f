#!/usr/bin/env bash
# Prints every condition of the named sources that no test took both ways:
# a clang build with source-based coverage (build/coverage), the tests run
# in it, and each branch of the files whose true or false count stayed 0
# printed as "file:line:col: <condition> never true|false". Prints nothing
# when every branch was taken, or is marked on its line as one no test can
# take ("// LCOV_EXCL_BR_LINE: why"). A check for a maintainer, not part of CI.
#   scripts/untaken.sh [-R ctest-regex] [file...]
# The files default to the decisions the removal tables hold.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${COVERAGE_BUILD_DIR:-$ROOT/build/coverage}
REGEX=
if [ "${1:-}" = "-R" ]; then REGEX=$2; shift 2; fi
FILES=("$@")
[ ${#FILES[@]} -gt 0 ] || FILES=(src/kit/dialogue.cpp src/kit/type_ahead.cpp src/kit/print.cpp src/kit/own_folder.cpp
                                src/kit/path_walk.cpp src/kit/own_file.cpp src/kit/leftovers.cpp
                                src/machining/cutting_window.cpp)

command -v clang++ >/dev/null || { echo "untaken: clang++ is missing (apt-get install clang)" >&2; exit 1; }
PROFDATA=$(command -v llvm-profdata || command -v llvm-profdata-14)
COV=$(command -v llvm-cov || command -v llvm-cov-14)

FLAGS="-fprofile-instr-generate -fcoverage-mapping"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DTORVIN_TESTS=ON \
    -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$FLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$FLAGS" \
    -DCMAKE_MODULE_LINKER_FLAGS="$FLAGS" "${launcher[@]}" >"$BUILD.configure.log" 2>&1 \
    || { cat "$BUILD.configure.log" >&2; exit 1; }
cmake --build "$BUILD" -j"$(nproc)" >"$BUILD.build.log" 2>&1 || { tail -40 "$BUILD.build.log" >&2; exit 1; }

rm -rf "$BUILD/profiles"
mkdir -p "$BUILD/profiles"
# Tests that run a part as another user write their profiles here too.
chmod 1777 "$BUILD/profiles"
# Every process a test starts writes its own profile (%p), the program's
# children included.
args=(--test-dir "$BUILD" -j"$(nproc)")
[ -n "$REGEX" ] && args+=(-R "$REGEX")
LLVM_PROFILE_FILE="$BUILD/profiles/%p-%m.profraw" QT_QPA_PLATFORM=offscreen \
    ctest "${args[@]}" >"$BUILD/ctest.log" 2>&1 || echo "untaken: some tests failed (see $BUILD/ctest.log)" >&2
"$PROFDATA" merge -sparse -o "$BUILD/merged.profdata" "$BUILD"/profiles/*.profraw 2>"$BUILD/merge.log"

# The binaries that hold coverage maps: the program, its module, the tests.
objects=()
while IFS= read -r f; do
  if readelf -S "$f" 2>/dev/null | grep -q __llvm_covmap; then objects+=(-object "$f"); fi
done < <(find "$BUILD" -type f \( -perm -u+x -o -name '*.so' \) ! -path '*/CMakeFiles/*' ! -path '*/profiles/*')

sources=()
for f in "${FILES[@]}"; do sources+=("$(realpath "$ROOT/$f")"); done
"$COV" export -format=text -skip-expansions -instr-profile "$BUILD/merged.profdata" "${objects[@]:1}" \
    "${sources[@]}" >"$BUILD/coverage.json" 2>"$BUILD/export.log"

python3 - "$ROOT" "$BUILD/coverage.json" <<'EOF'
import json, sys
root, path = sys.argv[1], sys.argv[2]
counts = {}
for data in json.load(open(path))["data"]:
    for f in data["files"]:
        name = f["filename"]
        for b in f.get("branches", []):
            line, col, eline, ecol, t, n = b[:6]
            k = (name, line, col, eline, ecol)
            pt, pn = counts.get(k, (0, 0))
            counts[k] = (pt + t, pn + n)
texts = {}
for (name, line, col, eline, ecol), (t, n) in sorted(counts.items()):
    if t and n:
        continue
    if name not in texts:
        texts[name] = open(name, encoding="utf-8", errors="replace").read().split("\n")
    lines = texts[name]
    # A branch no test can take (a system call's failure the kernel alone
    # causes) is marked on its line with lcov's marker and the reason.
    if "LCOV_EXCL_BR_LINE" in lines[line - 1]:
        continue
    if eline == line:
        cond = lines[line - 1].encode()[col - 1:ecol - 1].decode(errors="replace")
    else:
        cond = lines[line - 1].encode()[col - 1:].decode(errors="replace").strip() + " …"
    rel = name[len(root) + 1:] if name.startswith(root + "/") else name
    never = "never taken" if not t and not n else ("never true" if not t else "never false")
    print(f"{rel}:{line}:{col}: {cond.strip()} {never}")
EOF
