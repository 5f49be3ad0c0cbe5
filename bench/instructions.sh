#!/usr/bin/env bash
# Instructions per XML byte of both conversions and of pugixml's parse and save
# of the same text, counted by callgrind: exact, whatever the machine's load.
#
#   bench/instructions.sh [--library LIB] [--calls N] BUILD_DIR [PDU_BYTES...]
#
# BUILD_DIR is a benchmark build (-DLORTEX_BUILD_BENCHMARKS=ON), whose
# lortex_profile does the work; LIB (default: BUILD_DIR's liblortex.so) is the
# library measured, so that another build's can be. PDU_BYTES are block sizes
# (default 22 and 1000000; 22 or less: the one 22-byte example message, whose
# XML is 264 bytes).
#
# One figure is the instructions of one call of the operation, divided by the
# bytes of the block's XML text (in both directions), in a warm process: the
# operation runs once uncounted, then N times counted (default: enough calls
# for about 1 MB of PDU, at most 10000), and the count is divided by N. A call
# holds all its work: XmlToPdu and PduToXml through the exports with the
# release of their result; pugixml's load_buffer and the freeing of the
# document; pugixml's save into a string and the freeing of the string. The
# making of the block is not counted. Prints figures; fails only when a run fails.
set -euo pipefail

usage() {
  echo "usage: $0 [--library LIB] [--calls N] BUILD_DIR [PDU_BYTES...]" >&2
  exit 2
}
library='' calls=''
while (($#)); do
  case $1 in
    --library) (($# > 1)) || usage; library=$2; shift 2 ;;
    --calls) (($# > 1)) || usage; calls=$2; shift 2 ;;
    -*) usage ;;
    *) break ;;
  esac
done
(($#)) || usage
build=$1
shift
sizes=("$@")
((${#sizes[@]})) || sizes=(22 1000000)
profile=$build/lortex_profile
[[ -x $profile ]] || { echo "$profile not found: build with -DLORTEX_BUILD_BENCHMARKS=ON" >&2; exit 2; }
library=${library:-$build/liblortex.so}
[[ -f $library ]] || { echo "$library not found" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind not found" >&2; exit 2; }
for size in "${sizes[@]}"; do
  [[ $size =~ ^[0-9]+$ ]] || usage
done
[[ -z $calls || $calls =~ ^[1-9][0-9]*$ ]] || usage
# A path with a slash, so that the loader takes that file and does not search.
library=$(realpath "$library")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# count MODE FUNCTION SIZE CALLS: prints "PDU_BYTES XML_BYTES INSTRUCTIONS".
count() {
  local out=$work/callgrind.out
  valgrind --tool=callgrind --collect-atstart=no --toggle-collect="$2" \
    --callgrind-out-file="$out" "$profile" --library "$library" "$1" "$3" "$4" \
    >"$work/stdout" 2>"$work/stderr" || { cat "$work/stderr" >&2; exit 1; }
  local bytes ir
  bytes=$(sed -n 's/^PDU \([0-9]*\) bytes, XML \([0-9]*\) bytes.*/\1 \2/p' "$work/stdout")
  ir=$(awk '/^(summary|totals):/ {print $2; exit}' "$out")
  if [[ -z $bytes || -z $ir || $ir == 0 ]]; then
    echo "no count for $2 in '$1 $3': is the function in $profile?" >&2
    exit 1
  fi
  echo "$bytes $ir"
}

echo "library: $library"
echo "Instructions per XML byte of one call (callgrind; N calls counted, divided by N):"
printf '%-8s %10s %10s %6s | %9s %9s %7s | %9s %9s %7s\n' size "PDU bytes" "XML bytes" N \
  XmlToPdu parse ratio PduToXml save ratio
: >"$work/targets"
for size in "${sizes[@]}"; do
  if [[ -n $calls ]]; then
    n=$calls
  else
    n=$((1000000 / (size > 22 ? size : 22)))
    n=$((n < 1 ? 1 : n > 10000 ? 10000 : n))
  fi
  counted=$(count xml2pdu RunConversion "$size" "$n")
  read -r pdu xml x2p <<<"$counted"
  counted=$(count parse RunPugiParse "$size" "$n")
  read -r _ _ parse <<<"$counted"
  counted=$(count pdu2xml RunConversion "$size" "$n")
  read -r _ _ p2x <<<"$counted"
  counted=$(count save RunPugiSave "$size" "$n")
  read -r _ _ save <<<"$counted"
  awk -v size="$size" -v pdu="$pdu" -v xml="$xml" -v n="$n" -v x2p="$x2p" -v parse="$parse" \
    -v p2x="$p2x" -v save="$save" -v targets="$work/targets" 'BEGIN {
      b = xml * n; x = x2p / b; p = parse / b; y = p2x / b; s = save / b
      printf "%-8s %10d %10d %6d | %9.2f %9.2f %7.2f | %9.2f %9.2f %7.2f\n",
        size, pdu, xml, n, x, p, x / p, y, s, y / s
      printf "  %-8s XmlToPdu / pugixml parse (<= 1.00) %6.2f  %s\n",
        size, x / p, x / p <= 1 ? "met" : "MISSED" >>targets
      printf "  %-8s PduToXml / pugixml save  (<= 0.50) %6.2f  %s\n",
        size, y / s, y / s <= 0.5 ? "met" : "MISSED" >>targets
    }'
done
echo
echo "Targets, instructions per XML byte (the issue names 22 and 1000000):"
cat "$work/targets"
