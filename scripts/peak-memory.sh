#!/usr/bin/env bash
# Peak memory of csvprep and of ludrak's reading of its parameter files on
# huge inputs, from /usr/bin/time -v. csvprep reads its CSV file as a stream
# and stops at the first limit passed (12000 cases, 99 items, a field's
# length); ludrak reads a parameter file of at most 1 MiB. So the peak stays
# small whatever the input holds. Then the time and peak memory of the
# in-memory analysis on more cases and items than the files hold.
# Usage: scripts/peak-memory.sh [build-folder]
set -eu  # no pipefail: yes and head end their pipes early on purpose
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(csvprep analysis_capacity_run)
if grep -q 'SUITE_BUILD_GUI:BOOL=ON' "$build/CMakeCache.txt"; then targets+=(ludrak); fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints one row: what was run, the input's size, the peak resident memory
# and how the run ended (its exit status and first line on standard error).
measure() {
  local label=$1 input=$2
  shift 2
  local status=0
  /usr/bin/time -v -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || status=$?
  local peak
  peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")
  printf '%-44s %9s MB %7s MB  exit %s  %s\n' "$label" \
    "$(($(stat -c %s "$input") / 1048576))" "$((peak / 1024))" "$status" \
    "$(head -c 90 "$work/stderr" | head -n 1)"
}

echo "== csvprep (input size, peak resident memory)"
csv=$work/answers.csv
csvprep=("$root/$build/csvprep/csvprep" --folder "$work/analysis")

{ echo "a"; yes 1 | head -n 30000000; } >"$csv"
measure "60 MB of short lines (30 million cases)" "$csv" "${csvprep[@]}" "$csv"

{ echo "a,b"; head -c $((64 * 1048576 - 5)) /dev/zero | tr '\0' '\n'; } >"$csv"
measure "64 MiB of blank lines" "$csv" "${csvprep[@]}" "$csv"

{ echo "a,b"; printf '1,'; head -c $((60 * 1048576)) /dev/zero | tr '\0' 'x'; } >"$csv"
measure "a field of 60 MB" "$csv" "${csvprep[@]}" "$csv"

{ echo "a"; head -c $((60 * 1048576)) /dev/zero | tr '\0' ','; } >"$csv"
measure "a row of 60 million fields" "$csv" "${csvprep[@]}" "$csv"

# The largest file csvprep converts: 12000 cases of 99 items, each with a
# note of 4000 characters in a skipped column.
awk 'BEGIN {
  header = "note"; for (i = 1; i <= 99; i++) header = header ",i" i; print header
  note = sprintf("%4000s", ""); gsub(/ /, "n", note)
  row = note; for (i = 1; i <= 99; i++) row = row "," (i % 2); for (c = 0; c < 12000; c++) print row
}' >"$csv"
measure "12000 cases of 99 items and a 4000-byte note" "$csv" "${csvprep[@]}" --skip note "$csv"

if [ -x "$root/$build/ludrak/ludrak" ]; then
  echo "== ludrak, started offscreen and ended after its start-up loading"
  mkdir -p "$work/editor"
  printf '006 01250 02 06 01 10 0 1 1 05\r\n(I4,6I1)\r\n' >"$work/editor/KORVELD.IN"
  printf '01250\r\n06\r\n00\r\n00001\r\n(6I2,F5.2)\r\n00\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n' \
    >"$work/editor/TESSAM.IN"
  # Exit status 124: ended by timeout after its start-up, as meant.
  ludrak=(env QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$root/$build/ludrak/ludrak")
  cd "$work/editor"
  measure "TESSAM.IN of 12 lines" TESSAM.IN "${ludrak[@]}"
  yes 'label' | head -c $((100 * 1048576)) >>TESSAM.IN
  measure "TESSAM.IN of 100 MB" TESSAM.IN "${ludrak[@]}"
fi

echo "== the in-memory analysis: 20000 cases of 120 items (the files hold 12000 of 99)"
# Its own line gives the patterns and the time of the call; the input is
# drawn in memory, so the size column shows the program itself.
capacity=$root/$build/benchmarks/analysis/analysis_capacity_run
for job in "2 5 10 0 0" "2 5 10 1 0.1"; do
  read -r nc1 nc2 nmax idist missing <<<"$job"
  KORVELD_THREADS=2 /usr/bin/time -v -o "$work/time" "$capacity" 20000 120 "$nc1" "$nc2" \
    "$nmax" "$idist" "$missing" | tr -d '\n'
  printf ', IDIST %s, %s missing, 2 threads: CPU %s s, peak %s MB\n' "$idist" "$missing" \
    "$(awk -F': ' '/(User|System) time/ {t += $2} END {print t}' "$work/time")" \
    "$(($(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time") / 1024))"
done
