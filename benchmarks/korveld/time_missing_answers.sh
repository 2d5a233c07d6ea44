#!/usr/bin/env bash
# Times whole korveld runs on the large latent-class set of gen_patterns.py,
# once complete and once with 10% of the codes missing (clustered over the
# items both patterns answered, in binary64): one cluster count per run (NC 2,
# 5 and 10), 10 repetitions, IDIST 0 and 1, on 2 relocation threads. Prints
# the median wall time of each and the ratio missing / complete, which the
# missing-answer mode keeps at 2 or below.
#
# usage: time_missing_answers.sh KORVELD [GENERATOR [RUNS]]
#   KORVELD    the korveld executable (a Release build)
#   GENERATOR  gen_patterns.py [../shared/bench/gen_patterns.py from the root]
#   RUNS       timed runs per cell, the median is shown [3]
set -euo pipefail
korveld=$(realpath "$1")
generator=$(realpath "${2:-$(dirname "$0")/../../../shared/bench/gen_patterns.py}")
runs=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$generator" "$work/complete" --size large >/dev/null
python3 "$generator" "$work/missing" --size large --missing 0.1 >/dev/null

# Median wall time in seconds of $runs runs of korveld in folder $1 with
# line 1 of korveld.in set to $2.
time_runs() {
  local folder=$1 line1=$2 times=()
  local format
  format=$(sed -n 2p "$folder/korveld.in")
  printf '%s\r\n%s\n' "$line1" "$format" >"$folder/korveld.in"
  for ((r = 0; r < runs; ++r)); do
    local start end
    start=$(date +%s.%N)
    (cd "$folder" && KORVELD_THREADS=2 "$korveld" >/dev/null 2>&1)
    end=$(date +%s.%N)
    times+=("$(echo "$end - $start" | bc)")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p"
}

# Line 1 of korveld.in: L, MAPN of the set, NC1 = NC2 = nc, NCS 1, NMAX 10,
# IDIST, KURZ 1, IFIX 1, START 1.
line1_of() {
  local folder=$1 nc=$2 idist=$3
  local mapn
  mapn=$(head -c 9 "$folder/korveld.in" | cut -c5-9)
  printf '030 %s %02d %02d 01 10 %d 1 1 01' "$mapn" "$nc" "$nc" "$idist"
}

printf '| IDIST | NC | complete (s) | missing 10%% (s) | ratio |\n|---|---|---|---|---|\n'
for idist in 0 1; do
  for nc in 2 5 10; do
    complete=$(time_runs "$work/complete" "$(line1_of "$work/complete" "$nc" "$idist")")
    missing=$(time_runs "$work/missing" "$(line1_of "$work/missing" "$nc" "$idist")")
    printf '| %d | %d | %.2f | %.2f | %.2f |\n' "$idist" "$nc" "$complete" "$missing" \
      "$(echo "$missing / $complete" | bc -l)"
  done
done
