#!/usr/bin/env bash
# Times ludrak --export-pictures on the shipped example and on a large full
# report (the example clustered into 2 to 30 clusters, 99 repetitions each,
# KURZ 0: about 50 MB of korveld.out), and prints the peak memory of each
# run beside the size of its report. korveld.out is read as a stream, so the
# large run needs little more memory than the small one: what grows is the
# pictures, not the reading.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake --build "$build" -j "$(nproc)" --target tessam korveld ludrak >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run_example() {
  local folder=$1 parameters=$2
  mkdir -p "$folder"
  cp examples/housevotes84/tessam.in examples/housevotes84/tessam.dat "$folder/"
  printf '%s\r\n(I4,16I1)\r\n' "$parameters" >"$folder/korveld.in"
  (cd "$folder" &&
    touch tessam.out patterns.txt patnums.txt numpats.txt korveld.out clunum.txt &&
    "$OLDPWD/$build/tessam/tessam" >/dev/null &&
    "$OLDPWD/$build/korveld/korveld" >/dev/null 2>&1)
}

measure() {
  local name=$1 folder=$2
  local size pictures
  size=$(stat -c %s "$folder/korveld.out")
  /usr/bin/time -f "%M %e" -o "$scratch/time" \
    "$build/ludrak/ludrak" --export-pictures "$folder" >"$scratch/files" 2>/dev/null
  pictures=$(wc -l <"$scratch/files")
  read -r rss seconds <"$scratch/time"
  printf '%-10s korveld.out %10d bytes  %4d files  peak memory %7d KB  %6.2f s\n' \
    "$name" "$size" "$pictures" "$rss" "$seconds"
}

run_example "$scratch/example" "016 00435 02 05 01 10 0 1 1 01"
run_example "$scratch/large" "016 00435 02 30 01 99 0 0 1 01"
measure example "$scratch/example"
measure large "$scratch/large"
