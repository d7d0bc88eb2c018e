#!/usr/bin/env bash
# Installs what is missing, builds a release of the client and starts it.
# Extra arguments go to the client.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DXV_TESTS=OFF -DXV_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target xiaverse
exec "$root/build/release/src/app/xiaverse" "$@"
