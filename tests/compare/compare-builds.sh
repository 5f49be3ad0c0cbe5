#!/usr/bin/env bash
# Compares what a host sees of two builds of the library: runs lortex_digest
# on each build in a process of its own (two builds cannot share one), then
# compares the two outputs line by line. It builds nothing. Exit status 0
# only when no line differs.
#
#   tests/compare/compare-builds.sh OLD_LIBRARY NEW_LIBRARY [lortex_digest options]
#
# for instance, from the top of the checkout after
# `cmake -S . -B build -G Ninja && cmake --build build`:
#
#   tests/compare/compare-builds.sh /work/baseline/liblortex.so build/liblortex.so
#
# The options after the two libraries go to lortex_digest (--count N,
# --corpus DIR, --block-limit BYTES; see DigestMain.cpp). lortex_digest is
# $LORTEX_DIGEST when set, else build/tests/lortex_digest of this checkout; a
# build with sanitizers loads only with the lortex_digest of such a build.
set -euo pipefail

if (($# < 2)); then
  echo "usage: $0 OLD_LIBRARY NEW_LIBRARY [--count N] [--corpus DIR] [--block-limit BYTES]" >&2
  exit 2
fi
old=$1 new=$2
shift 2
script_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
digest=${LORTEX_DIGEST:-$script_dir/../../build/tests/lortex_digest}
if [[ ! -x "$digest" ]]; then
  echo "no lortex_digest at $digest: build the tests or set LORTEX_DIGEST" >&2
  exit 2
fi

# A name without a slash would make the loader search the library path.
library_path() {
  if [[ ! -f "$1" ]]; then
    echo "no such library: $1" >&2
    exit 2
  fi
  case $1 in
    */*) printf '%s\n' "$1" ;;
    *) printf './%s\n' "$1" ;;
  esac
}
old=$(library_path "$old")
new=$(library_path "$new")

work=$(mktemp -d "${TMPDIR:-/tmp}/compare-builds.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

failed=0
run() { # side library [digest arguments]
  local side=$1 library=$2 start status=0
  shift 2
  start=$(date +%s%N)
  "$digest" "$library" "$@" >"$work/$side.txt" 2>"$work/$side.err" || status=$?
  echo "$side: $library, $((($(date +%s%N) - start) / 1000000)) ms"
  if ((status != 0)); then
    echo "$side: lortex_digest failed with status $status:" >&2
    tail -n 5 "$work/$side.err" >&2
    failed=1
  fi
}
run old "$old" "$@"
run new "$new" "$@"

# Line i of the old output against line i of the new; paste leaves a line
# empty where one output has ended, and the digest writes no empty lines.
compared=0
paste -d '\n' "$work/old.txt" "$work/new.txt" | awk -v shown=5 '
  function cut(line) { return length(line) > 400 ? substr(line, 1, 400) "..." : line }
  NR % 2 == 1 { a = $0; next }
  {
    lines++
    if (a ~ /^(PduToXml|XmlToPdu) /) calls++
    if (a != $0) {
      if (++differ <= shown) printf "line %d differs:\n  old: %s\n  new: %s\n", lines, cut(a), cut($0)
    }
  }
  END {
    printf "%d calls compared, %d lines, %d lines differ\n", calls, lines, differ
    exit differ > 0
  }' || compared=1
if ((failed || compared)); then
  exit 1
fi
