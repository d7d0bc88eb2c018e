#!/usr/bin/env bash
# Installs what is missing, builds everything (tests, fuzz targets, benchmarks) with
# AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, and runs every test; the
# threaded code's tests also run under ThreadSanitizer.
# Prints the build and test times at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
build="$root/build/test"
# The compiler cache keys on paths relative to the checkout and not on the build folder, so a
# fresh clone anywhere on the machine reuses the objects of an earlier build; a fresh clone's
# headers are newer than its first compiles, which must not keep them from the cache.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime
# ccache takes the compiler's own list of included files instead of running the preprocessor
# before every miss (6 % of a cold build's compiler time).
export CCACHE_DEPEND=1
started=$SECONDS
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DXV_WERROR=ON -DXV_SANITIZE=ON >/dev/null
cmake --build "$build"
built=$SECONDS
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks the system's GL and D-Bus libraries report at exit under a real window are theirs.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt"
status=0
# One test per core: the end-to-end runs keep the scripted server in lockstep with the client's
# frames, so they run as fast as the cores allow and their answers land on fixed frames.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?
# The code that runs on threads of its own again, under ThreadSanitizer (a small build of its own).
bash "$root/scripts/tsan.sh" || status=$?
minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
echo "build $(minutes $((built - started))), tests $(minutes $((SECONDS - built))) on $(nproc) cores"
exit $status
