#!/bin/sh
# Seeds of a fuzz target from the sample data (our own generated files): copies the named files,
# paths under the sample data's share folder (shell patterns allowed), into the seed folder.
# Usage: sample_seeds.sh SAMPLE_DATA FILE... FOLDER
set -eu
data=$1
shift
eval "folder=\${$#}"
mkdir -p "$folder"
while [ $# -gt 1 ]; do
  for file in "$data"/share/$1; do
    if [ ! -f "$file" ]; then
      echo "sample_seeds.sh: no sample file $1 in $data/share" >&2
      exit 1
    fi
    cp "$file" "$folder/$(printf '%s' "${file#"$data"/share/}" | tr / _)"
  done
  shift
done
