#!/usr/bin/env bash
# The fuzz targets' rates: each target runs RUNS inputs (default 3000) from the test run's seeds
# (build/test/testdata/seeds, made by a ctest run) in the sanitizer build, and its inputs per
# second of CPU time (user + system, process start and seeds included) are printed, slowest
# first. CPU time rather than the clock, so that a busy machine changes the figures little.
# Usage: scripts/fuzz_rates.sh [RUNS] [TARGET...]; XV_FUZZ_JOBS targets at a time (default 2).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3000}
shift || true
build="$root/build/test"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate_one() {
  local bin=$1 runs=$2 build=$3 work=$4
  local name
  name=$(basename "$bin")
  mkdir -p "$work/$name"
  local seeds="$build/testdata/seeds/$name"
  [ -d "$seeds" ] || seeds=""
  /usr/bin/time -f '%U %S' -o "$work/$name.time" "$bin" -runs="$runs" -seed=1 -print_funcs=0 -max_len=8192 \
    "$work/$name" $seeds >/dev/null 2>"$work/$name.log" || true
  local times
  times=$(tail -1 "$work/$name.time")
  awk -v n="$name" -v r="$runs" -v t="$times" 'BEGIN { split(t, a, " "); s = a[1] + a[2];
    if (s <= 0) s = 0.01; printf "%-28s %8.0f\n", n, r / s }'
}
export -f rate_one

if [ $# -gt 0 ]; then
  for t in "$@"; do find "$build/tests" \( -type f -o -type l \) -name "$t" -perm -u+x; done
else
  find "$build/tests" \( -type f -o -type l \) -name 'fuzz_*' -perm -u+x
fi | sort | xargs -P "${XV_FUZZ_JOBS:-2}" -I{} bash -c 'rate_one "$@"' _ {} "$runs" "$build" "$work" | sort -k2 -n
