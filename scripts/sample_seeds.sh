#!/bin/sh
# Seeds of a fuzz target from the sample data (our own generated files): copies the named files,
# paths under the sample data's share folder (shell patterns allowed), into the seed folder.
#   N:path   the file behind one byte of value N, for targets whose first byte picks the reader
#            the rest goes to;
#   path#K   the K-th entry (from 0, in the archive's record order) of that archive, for targets
#            that read one entry;
#   a+b+...  the parts (paths or entries, no patterns; an empty one is an empty part) one after
#            another, each behind its 16-bit little-endian length, for targets that cut several
#            files from one input.
# Usage: sample_seeds.sh SAMPLE_DATA FILE... FOLDER
set -eu
data=$1
shift
eval "folder=\${$#}"
mkdir -p "$folder"

fail() {
  echo "sample_seeds.sh: $*" >&2
  exit 1
}

# The little-endian 32-bit number at byte OFFSET of FILE.
int32_at() {
  od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '
}

# Writes the K-th entry of archive FILE to standard output: the archive holds its record count,
# the name block's size, 13-byte records (size, offset, cursor, a flag), the name block, then the
# entries.
archive_entry() {
  records=$(int32_at "$1" 0)
  [ -n "$records" ] && [ "$2" -lt "$records" ] || fail "$1 has no entry $2"
  names=$(int32_at "$1" 4)
  size=$(int32_at "$1" $((8 + 13 * $2)))
  offset=$(int32_at "$1" $((8 + 13 * $2 + 4)))
  tail -c +$((8 + 13 * records + names + offset + 1)) "$1" | head -c "$size"
}

# Writes one byte of value N.
byte() {
  # shellcheck disable=SC2059  # the format is the byte's octal escape
  printf "\\$(printf '%03o' "$1")"
}

# Writes PATH or PATH#K (no patterns) to standard output.
part() {
  file="$data/share/${1%#*}"
  [ -f "$file" ] || fail "no sample file ${1%#*} in $data/share"
  case $1 in
    *#[0-9]*) archive_entry "$file" "${1##*#}" ;;
    *) cat "$file" ;;
  esac
}

# Writes the parts of A+B+... each behind its 16-bit length.
parts() {
  rest=$1+
  while [ -n "$rest" ]; do
    name=${rest%%+*}
    rest=${rest#*+}
    length=0
    [ -z "$name" ] || length=$(part "$name" | wc -c)
    [ "$length" -lt 65536 ] || fail "$name is too long for a 16-bit length"
    byte $((length % 256))
    byte $((length / 256))
    [ -z "$name" ] || part "$name"
  done
}

while [ $# -gt 1 ]; do
  pattern=$1
  selector=
  case $pattern in
    [0-9]*:*)
      selector=${pattern%%:*}
      pattern=${pattern#*:}
      ;;
  esac
  case $pattern in
    *+*) files=$pattern ;;
    *#[0-9]*) files="$data/share/${pattern%#*}#${pattern##*#}" ;;
    *) files="$data/share/$pattern" ;;
  esac
  # A pattern names each of its files; a composite or an entry names one seed.
  for file in $files; do
    seed="$folder/${selector:+${selector}_}$(printf '%s' "${file#"$data"/share/}" | tr '/#+' '__,')"
    {
      [ -z "$selector" ] || byte "$selector"
      case $pattern in
        *+*) parts "$pattern" ;;
        *) part "${file#"$data"/share/}" ;;
      esac
    } >"$seed"
  done
  shift
done
