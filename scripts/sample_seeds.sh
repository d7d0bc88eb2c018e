#!/bin/sh
# Seeds of a fuzz target from the sample data (our own generated files): copies the named files,
# paths under the sample data's share folder (shell patterns allowed), into the seed folder.
# A path written N:path is copied behind one byte of value N, for targets whose first byte picks
# the reader the rest goes to.
# Usage: sample_seeds.sh SAMPLE_DATA FILE... FOLDER
set -eu
data=$1
shift
eval "folder=\${$#}"
mkdir -p "$folder"
while [ $# -gt 1 ]; do
  pattern=$1
  selector=
  case $pattern in
    [0-9]*:*)
      selector=${pattern%%:*}
      pattern=${pattern#*:}
      ;;
  esac
  for file in "$data"/share/$pattern; do
    if [ ! -f "$file" ]; then
      echo "sample_seeds.sh: no sample file $pattern in $data/share" >&2
      exit 1
    fi
    seed="$folder/${selector:+${selector}_}$(printf '%s' "${file#"$data"/share/}" | tr / _)"
    if [ -n "$selector" ]; then
      # shellcheck disable=SC2059  # the format is the selector's octal escape
      printf "\\$(printf '%03o' "$selector")" >"$seed"
      cat "$file" >>"$seed"
    else
      cp "$file" "$seed"
    fi
  done
  shift
done
