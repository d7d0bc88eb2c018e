#!/usr/bin/env bash
# Installs what is missing, builds everything (tests, fuzz targets, benchmarks) twice, warnings as
# errors: with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and as scripts/run.sh's
# release build with the system's g++ (its build folder, so run.sh reuses it; the tests and fuzz
# targets compiled there but not linked). Runs every test of
# the sanitizer build; the threaded code's tests also under ThreadSanitizer; then run.sh itself
# through a short player path on the null platform (scripts/run_smoke.sh).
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
  -DXV_WERROR=ON -DXV_SANITIZE=ON -DXV_PLAYED_BUILD="$root/build/release" >/dev/null
cmake --build "$build"
sanitizer_built=$SECONDS
# run.sh's folder and build type with g++ named (Debian's c++), the whole tree with warnings as
# errors: what a newcomer's first command compiles is checked with the compiler it uses, and the
# smoke run below finds its three programs built. The client, the tools and the benchmarks are
# built and linked; the tests and fuzz targets, which run in the build above, are compiled with
# their warnings but not made into programs (XV_LINK_CHECKS, cmake/XvTargets.cmake): their
# compiles stop before machine code, and their links go (docs/build-time.md has the figures).
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
  -DXV_WERROR=ON -DXV_SANITIZE=OFF -DXV_TESTS=ON -DXV_BENCH=ON -DXV_LINK_CHECKS=OFF >/dev/null
cmake --build "$root/build/release"
built=$SECONDS
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks the system's GL and D-Bus libraries report at exit under a real window are theirs.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt"
status=0
# The end-to-end entries play the release build's client, test server and sample-data tool (the
# programs run.sh plays; XV_PLAYED_BUILD above), whose code the sanitizer build's unit tests and
# fuzz targets check underneath. One test per core: the end-to-end runs keep the scripted server
# in lockstep with the client's frames, so they run as fast as the cores allow and their answers
# land on fixed frames.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" || status=$?
# The code that runs on threads of its own again, under ThreadSanitizer (a small build of its own).
bash "$root/scripts/tsan.sh" || status=$?
# The README's first command, played through a short path on the null platform.
bash "$root/scripts/run_smoke.sh" || status=$?
minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
echo "build $(minutes $((built - started))) (clang with sanitizers $(minutes $((sanitizer_built - started))), g++ release" \
  "$(minutes $((built - sanitizer_built)))), tests $(minutes $((SECONDS - built))) on $(nproc) cores"
exit $status
