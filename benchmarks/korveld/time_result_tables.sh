#!/usr/bin/env bash
# Times whole korveld runs on the large latent-class set of gen_patterns.py
# without and with the three CSV tables in the folder (memberships.csv,
# solutions.csv, profiles.csv, which korveld fills only where they exist):
# one cluster count per run (NC 2, 5 and 10), 10 repetitions, IDIST 0, 1 and
# 4, on 2 relocation threads. The runs of both kinds alternate, so that both
# meet the same machine load, and the least time of each kind is shown: on
# a shared machine other work only ever adds to a run, so the least is the
# one nearest the run's own cost. Prints the least wall time and CPU time
# (user + system) of each and what the tables add, in percent; the tables
# add at most 5%. The reports of both kinds are compared byte for byte on
# the way.
#
# usage: time_result_tables.sh KORVELD [GENERATOR [RUNS]]
#   KORVELD    the korveld executable (a Release build)
#   GENERATOR  gen_patterns.py [../shared/bench/gen_patterns.py from the root]
#   RUNS       timed runs of each kind per cell, the least is shown [7]
set -euo pipefail
korveld=$(realpath "$1")
generator=$(realpath "${2:-$(dirname "$0")/../../../shared/bench/gen_patterns.py}")
runs=${3:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$generator" "$work/plain" --size large >/dev/null
cp -r "$work/plain" "$work/tables"
touch "$work/tables/memberships.csv" "$work/tables/solutions.csv" "$work/tables/profiles.csv"
format=$(sed -n 2p "$work/plain/korveld.in")
mapn=$(head -c 9 "$work/plain/korveld.in" | cut -c5-9)

# Sets line 1 of korveld.in in both folders: L 30, MAPN of the set,
# NC1 = NC2 = $1, NCS 1, NMAX 10, IDIST $2, KURZ 1, IFIX 1, START 1.
set_job() {
  local line1
  line1=$(printf '030 %s %02d %02d 01 10 %d 1 1 01' "$mapn" "$1" "$1" "$2")
  for folder in "$work/plain" "$work/tables"; do
    printf '%s\r\n%s\n' "$line1" "$format" >"$folder/korveld.in"
  done
}

# Appends "wall cpu" in seconds of one run of korveld in folder $1 to file $2.
time_run() {
  local times
  times=$({ TIMEFORMAT='%R %U %S'; time (cd "$1" && KORVELD_THREADS=2 "$korveld" >/dev/null 2>&1); } 2>&1)
  echo "$times" | awk '{ printf "%s %.3f\n", $1, $2 + $3 }' >>"$2"
}

# The least value of column $2 of file $1.
least() {
  sort -g -k"$2","$2" "$1" | awk -v c="$2" 'NR == 1 { print $c }'
}

printf '| IDIST | NC | wall without (s) | wall with (s) | wall added | CPU without (s) | CPU with (s) | CPU added |\n'
printf '|---|---|---|---|---|---|---|---|\n'
for idist in 0 1 4; do
  for nc in 2 5 10; do
    set_job "$nc" "$idist"
    : >"$work/plain.times"
    : >"$work/tables.times"
    for ((r = 0; r < runs; ++r)); do
      time_run "$work/plain" "$work/plain.times"
      time_run "$work/tables" "$work/tables.times"
    done
    cmp -s "$work/plain/korveld.out" "$work/tables/korveld.out" ||
      { echo "korveld.out differs with the tables (IDIST $idist, NC $nc)" >&2; exit 1; }
    cmp -s "$work/plain/clunum.txt" "$work/tables/clunum.txt" ||
      { echo "clunum.txt differs with the tables (IDIST $idist, NC $nc)" >&2; exit 1; }
    wall0=$(least "$work/plain.times" 1)
    wall1=$(least "$work/tables.times" 1)
    cpu0=$(least "$work/plain.times" 2)
    cpu1=$(least "$work/tables.times" 2)
    printf '| %d | %d | %.2f | %.2f | %+.1f%% | %.2f | %.2f | %+.1f%% |\n' "$idist" "$nc" \
      "$wall0" "$wall1" "$(echo "($wall1 / $wall0 - 1) * 100" | bc -l)" \
      "$cpu0" "$cpu1" "$(echo "($cpu1 / $cpu0 - 1) * 100" | bc -l)"
  done
done
