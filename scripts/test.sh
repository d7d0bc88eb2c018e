#!/usr/bin/env bash
# Installs what is missing, builds everything (tests, fuzz targets, benchmarks) with
# AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DXV_WERROR=ON -DXV_SANITIZE=ON >/dev/null
cmake --build "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks the system's GL and D-Bus libraries report at exit under a real window are theirs.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
