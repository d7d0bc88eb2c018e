#!/usr/bin/env bash
# Fails when a library below the features reaches one (an include of features/ or a link of
# xv_features_*), or when the units of src/world/scene include each other in a circle. A unit
# is a header and the .cpp of the same name; a circle is a loop in the graph of its includes.
# Usage: scripts/check_layers.sh [checkout]  (default: the checkout that holds this script)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
below=(platform core resources ui client screens world messages windows battle assistant)
status=0

for folder in "${below[@]}"; do
  [ -d "src/$folder" ] || continue
  if found=$(grep -rn --include='*.h' --include='*.cpp' '#include "features/' "src/$folder"); then
    printf 'src/%s includes a feature (features sit above it):\n%s\n' "$folder" "$found"
    status=1
  fi
  if found=$(grep -rn --include=CMakeLists.txt 'xv_features_' "src/$folder"); then
    printf 'src/%s links a feature library:\n%s\n' "$folder" "$found"
    status=1
  fi
done

# One "from to" line per include between two units of the scene folder, for tsort.
scene=src/world/scene
edges=$(for file in "$scene"/*.h "$scene"/*.cpp; do
  from=$(basename "${file%.*}")
  { grep -o '^#include "world/scene/[a-z0-9_]*\.h"' "$file" || true; } | sed 's#.*/\([a-z0-9_]*\)\.h"#\1#' |
    while read -r to; do [ "$to" = "$from" ] || echo "$from $to"; done
done | sort -u)
if ! loops=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loops" ]; then
  printf 'the units of %s include each other in a circle:\n%s\n' "$scene" "$loops"
  status=1
fi

[ "$status" -eq 0 ] && echo "layers: one way"
exit "$status"
