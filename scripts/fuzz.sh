#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, 60 by default) from its seed corpus under fuzz/corpus/.
# Fails on a crash, a hang (FUZZ_TIMEOUT seconds on one input), a sanitizer
# report, a leak or running out of memory; the input that did it is kept
# under <build>/artifacts/. New inputs found go to a scratch folder, never
# into the repository's seeds.
#   scripts/fuzz.sh [target...]      targets: numtext calc scenario measures
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${FUZZ_BUILD_DIR:-$ROOT/build/fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-60}
TIMEOUT=${FUZZ_TIMEOUT:-10}
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(numtext calc scenario measures)

command -v clang++ >/dev/null || { echo "fuzz: clang++ is missing (apt-get install clang libclang-rt-14-dev)" >&2; exit 1; }

cmake -S "$ROOT/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"$(nproc)"

mkdir -p "$BUILD/artifacts" "$BUILD/logs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# A comma locale, as most of the program's users have.
export LC_ALL=ru_RU.UTF-8

# The targets run side by side: each is single-threaded.
declare -A PIDS
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
for t in "${TARGETS[@]}"; do
  [ -x "$BUILD/fuzz_$t" ] || { echo "fuzz: no target $t" >&2; exit 1; }
  scratch="$SCRATCH/$t"
  mkdir -p "$scratch"
  "$BUILD/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" -rss_limit_mb=2048 \
    -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$t-" \
    "$scratch" "$ROOT/fuzz/corpus/$t" >"$BUILD/logs/$t.log" 2>&1 &
  PIDS[$t]=$!
done

failed=0
for t in "${TARGETS[@]}"; do
  if wait "${PIDS[$t]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/logs/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz $t: passed, $runs inputs in ${SECONDS_EACH}s"
  else
    failed=$((failed + 1))
    echo "fuzz $t: FAILED (log $BUILD/logs/$t.log, inputs in $BUILD/artifacts/)"
    grep -E 'ERROR|runtime error|SUMMARY|Test unit written|numtext:|calc:|scenario:|measures:' "$BUILD/logs/$t.log" | head -20 || true
  fi
done
echo "$(( ${#TARGETS[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
