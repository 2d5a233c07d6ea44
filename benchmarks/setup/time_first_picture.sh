#!/usr/bin/env bash
# Times `make run` as a new user meets it: a fresh clone of the repository
# (the committed state of REPO, this one when not given), then `make run` in
# it, with each step's wall time, the CPU time of the whole run and the load
# of the machine beside it, and when the first picture was written. Packages
# that are installed already are not installed again, so on a prepared
# machine the package step costs nothing: add the time apt takes on a fresh
# one (README "Benchmarks").
# usage: time_first_picture.sh [REPO]
set -euo pipefail
repo=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(now)
git clone -q "$repo" "$scratch/clone"
cloned=$(now)
cd "$scratch/clone"
# The steps of `make run`, one by one, so that each gets its time.
scripts/install-deps.sh run >"$scratch/deps.log" 2>&1
packages=$(now)
/usr/bin/time -f "%U %S" -o "$scratch/cpu" make run >"$scratch/run.log" 2>&1
finished=$(now)
first=$(stat -c '%.9Y' work-example/homogeneity.png)
read -r user system <"$scratch/cpu"

echo "clone:                $(seconds "$start" "$cloned") s"
echo "packages:             $(seconds "$cloned" "$packages") s"
echo "build, run, pictures: $(seconds "$packages" "$finished") s" \
  "(CPU: user $user s, system $system s)"
echo "first picture:        $(seconds "$start" "$first") s after the clone began"
echo "whole make run:       $(seconds "$start" "$finished") s"
echo "load average after:   $(cut -d' ' -f1-3 /proc/loadavg)"
