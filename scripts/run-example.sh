#!/usr/bin/env bash
# Builds the suite and runs the shipped example analysis (examples/housevotes84)
# in a fresh working folder: tessam counts the response patterns, korveld
# clusters them. Prints where the reports are and the first lines of the
# cluster solution.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
example=examples/housevotes84
work=work-example

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

rm -rf "$work"
mkdir -p "$work"
cp "$example/tessam.in" "$example/tessam.dat" "$example/korveld.in" "$work/"
cd "$work"
# Both programs write only into files that already exist.
touch tessam.out patterns.txt patnums.txt numpats.txt korveld.out clunum.txt

run() {
  local program=$1
  local status=0
  "$root/build/$program/$program" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$program stopped with exit status $status (see the error line above)" >&2
    exit "$status"
  fi
}
run tessam
run korveld

echo
echo "Example analysis done in $root/$work:"
echo "  tessam.out    the counting report ($(tr -d ' \r' < numpats.txt) distinct response patterns)"
echo "  korveld.out   the clustering report"
echo "  clunum.txt    the cluster of every case (-1: a case with a missing vote, not clustered)"
echo
echo "First lines of the cluster solution (korveld.out):"
head -n 30 korveld.out | tr -d '\r'
echo
echo "Cluster of the first ten House members (party from $example/cases.csv):"
tail -n +2 "$root/$example/cases.csv" | head -n 10 | tr -d '"\r' |
  paste -d, - <(head -n 10 clunum.txt | tr -d ' \r') |
  awk -F, '{ printf "  member %3d  %-10s  cluster %s\n", $1, $2, $3 }'
