#!/usr/bin/env bash
# Longer fuzzing on demand: builds the clang sanitizer build (as scripts/test.sh does), then runs
# every fuzz target of the fuzz program for SECONDS each (default 60), XV_FUZZ_JOBS at a time
# (default 2); docs/fuzzing.md tells how and what the last long run found. Corpora
# are kept in build/test/fuzz/corpus/<target> and grow from run to run; the server-message
# targets' corpora start from the records of the test server's scenes. Prints one line per
# target: its runs, coverage and this run's findings (crash, leak or timeout inputs, kept in
# build/test/fuzz/findings/<target>). Slow inputs libFuzzer sets aside there too are counted apart:
# on a busy machine they only say the machine was busy. Exits non-zero when any target found something.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
jobs=${XV_FUZZ_JOBS:-2}
build="$root/build/test"
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime
export CCACHE_DEPEND=1
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DXV_WERROR=ON -DXV_SANITIZE=ON >/dev/null
cmake --build "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt"
fuzz="$build/fuzz"
mkdir -p "$fuzz/corpus" "$fuzz/findings" "$fuzz/logs"
for records in fuzz_server_messages fuzz_login_messages; do
  mkdir -p "$fuzz/corpus/$records"
  "$build/tools/test_server/xv_test_server" --seeds "$fuzz/corpus/$records"
done

# A target's corpus grows in its own folder; the test run's seeds (when a test run wrote them) and
# the inputs that once found a fault (tests/<folder>/fuzz_inputs/<target>) are read beside it.
run_one() {
  local name=$1 seconds=$2 fuzz=$3 build=$4 root=$5
  mkdir -p "$fuzz/corpus/$name" "$fuzz/findings/$name"
  local extra=()
  [ -d "$build/testdata/seeds/$name" ] && extra+=("$build/testdata/seeds/$name")
  while IFS= read -r folder; do extra+=("$folder"); done < <(find "$root/tests" -type d -path "*/fuzz_inputs/$name")
  local status=0
  touch "$fuzz/logs/$name.started"
  XV_FUZZ_TARGET=$name "$build/xv_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=60 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$fuzz/findings/$name/" "$fuzz/corpus/$name" "${extra[@]}" \
    >"$fuzz/logs/$name.log" 2>&1 || status=$?
  local runs cov findings slow
  runs=$(grep -o '^stat::number_of_executed_units: *[0-9]*' "$fuzz/logs/$name.log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "$fuzz/logs/$name.log" | tail -1 | grep -o '[0-9]*' || true)
  findings=$(find "$fuzz/findings/$name" -type f -newer "$fuzz/logs/$name.started" ! -name 'slow-unit-*' | wc -l)
  slow=$(find "$fuzz/findings/$name" -type f -newer "$fuzz/logs/$name.started" -name 'slow-unit-*' | wc -l)
  if [ "$status" -ne 0 ] && [ "$findings" -eq 0 ]; then findings="exit $status, see $fuzz/logs/$name.log"; fi
  printf '%-28s runs %-9s coverage %-7s slow %-3s findings %s\n' "$name" "${runs:-?}" "${cov:-?}" "$slow" "$findings"
}
export -f run_one

# Every target the fuzz program holds, as it lists them itself, so none is left out.
targets=$(XV_FUZZ_TARGET=- "$build/xv_fuzz" 2>&1 | sed -n 's/^  \(fuzz_[a-z0-9_]*\)$/\1/p' || true)
[ -n "$targets" ] || { echo "fuzz.sh: $build/xv_fuzz lists no fuzz targets" >&2; exit 1; }
echo "$targets" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$fuzz" "$build" "$root" |
  tee "$fuzz/summary.txt"
! grep -qv 'findings 0$' "$fuzz/summary.txt"
