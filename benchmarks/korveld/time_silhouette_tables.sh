#!/usr/bin/env bash
# Times whole korveld runs on the large latent-class set of gen_patterns.py
# with the three tables memberships.csv, solutions.csv and profiles.csv in
# the folder, and with silhouettes.csv and cluster_counts.csv beside them:
# what the two tables of the silhouette widths add to a run of NC 2 to 10,
# 10 repetitions, IDIST 0, 1 and 4, on 2 relocation threads, complete and
# with 10% of the codes missing. The runs of both kinds alternate, so that
# both meet the same machine load, and the least time of each kind is shown
# (other work on a shared machine only ever adds to a run). Prints the least
# wall time and CPU time (user + system) of each and what the two tables
# add, in percent; they add at most 5%. The report, clunum.txt and the three
# other tables of both kinds are compared byte for byte on the way.
#
# usage: time_silhouette_tables.sh KORVELD [GENERATOR [RUNS]]
#   KORVELD    the korveld executable (a Release build)
#   GENERATOR  gen_patterns.py [../shared/bench/gen_patterns.py from the root]
#   RUNS       timed runs of each kind per cell, the least is shown [5]
set -euo pipefail
korveld=$(realpath "$1")
generator=$(realpath "${2:-$(dirname "$0")/../../../shared/bench/gen_patterns.py}")
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

three=(memberships.csv solutions.csv profiles.csv)
# Makes folders $1/three and $1/five of the large set, generated with the
# options that follow.
make_set() {
  local set=$1
  shift
  python3 "$generator" "$work/$set/three" --size large "$@" >/dev/null
  (cd "$work/$set/three" && touch "${three[@]}")
  cp -r "$work/$set/three" "$work/$set/five"
  touch "$work/$set/five/silhouettes.csv" "$work/$set/five/cluster_counts.csv"
}
make_set complete
make_set missing --missing 0.1

# Sets line 1 of korveld.in in both folders of set $1: L 30, MAPN of the
# set, NC 2 to 10, NCS 1, NMAX 10, IDIST $2, KURZ 1, IFIX 1, START 1.
set_job() {
  local format mapn line1
  format=$(sed -n 2p "$work/$1/three/korveld.in")
  mapn=$(head -c 9 "$work/$1/three/korveld.in" | cut -c5-9)
  line1=$(printf '030 %s 02 10 01 10 %d 1 1 01' "$mapn" "$2")
  for folder in "$work/$1/three" "$work/$1/five"; do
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

printf '| set | IDIST | wall, 3 tables (s) | wall, 5 tables (s) | wall added | CPU, 3 tables (s) | CPU, 5 tables (s) | CPU added |\n'
printf '|---|---|---|---|---|---|---|---|\n'
for set in complete missing; do
  for idist in 0 1 4; do
    set_job "$set" "$idist"
    : >"$work/three.times"
    : >"$work/five.times"
    for ((r = 0; r < runs; ++r)); do
      time_run "$work/$set/three" "$work/three.times"
      time_run "$work/$set/five" "$work/five.times"
    done
    for file in korveld.out clunum.txt "${three[@]}"; do
      cmp -s "$work/$set/three/$file" "$work/$set/five/$file" ||
        { echo "$file differs with the two tables ($set, IDIST $idist)" >&2; exit 1; }
    done
    [ -s "$work/$set/five/silhouettes.csv" ] && [ -s "$work/$set/five/cluster_counts.csv" ] ||
      { echo "the two tables were not written ($set, IDIST $idist)" >&2; exit 1; }
    wall0=$(least "$work/three.times" 1)
    wall1=$(least "$work/five.times" 1)
    cpu0=$(least "$work/three.times" 2)
    cpu1=$(least "$work/five.times" 2)
    printf '| %s | %d | %.2f | %.2f | %+.1f%% | %.2f | %.2f | %+.1f%% |\n' "$set" "$idist" \
      "$wall0" "$wall1" "$(echo "($wall1 / $wall0 - 1) * 100" | bc -l)" \
      "$cpu0" "$cpu1" "$(echo "($cpu1 / $cpu0 - 1) * 100" | bc -l)"
  done
done
