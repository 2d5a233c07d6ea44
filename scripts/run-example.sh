#!/usr/bin/env bash
# Builds the four programs for use (Release, no tests) and runs the shipped
# example analysis (examples/housevotes84) in a fresh working folder: tessam
# counts the response patterns, korveld clusters them, and ludrak writes the
# pictures of the results without a display. Prints where the reports and
# pictures are and the first lines of the cluster solution.
#   BUILD_DIR  a build folder whose programs are run as they are (make test's
#              build/, say); nothing is configured or built then
#   WORK_DIR   a new folder to run in, in place of work-example/
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
example=examples/housevotes84
work=${WORK_DIR:-work-example}
build=${BUILD_DIR:-build-release}
case $build in
  /*) build_path=$build ;;
  *) build_path=$root/$build ;;
esac

if [ -z "${BUILD_DIR:-}" ]; then
  # Only what the example needs: the tests, benchmarks and fuzz targets are
  # built by `make test`, which uses a folder of its own.
  scripts/build-release.sh tessam korveld csvprep ludrak
fi

if [ -n "${WORK_DIR:-}" ] && [ -e "$work" ]; then
  echo "WORK_DIR $work exists already: name a new folder" >&2
  exit 2
fi
rm -rf "$work"
mkdir -p "$work"
cp "$example/tessam.in" "$example/tessam.dat" "$example/korveld.in" "$work/"
cd "$work"
# Both programs write only into files that already exist; korveld's CSV
# tables too.
touch tessam.out patterns.txt patnums.txt numpats.txt korveld.out clunum.txt \
  memberships.csv solutions.csv profiles.csv \
  silhouettes.csv cluster_counts.csv

run() {
  local program=$1
  local status=0
  "$build_path/$program/$program" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$program stopped with exit status $status (see the error line above)" >&2
    exit "$status"
  fi
}
run tessam
run korveld

echo
case $work in
  /*) shown_work=$work ;;
  *) shown_work=$root/$work ;;
esac
echo "Example analysis done in $shown_work:"
echo "  tessam.out    the counting report ($(tr -d ' \r' < numpats.txt) distinct response patterns)"
echo "  korveld.out   the clustering report"
echo "  clunum.txt    the cluster of every case (-1: a member without any recorded vote, not clustered)"
echo "  memberships.csv, solutions.csv, profiles.csv"
echo "                the best solution of every cluster count, every repetition, the clusters' answers"
echo "  silhouettes.csv, cluster_counts.csv"
echo "                every case's silhouette width, and the figures to choose a cluster count by"
echo
echo "First lines of korveld.out (parameter echo and the first cluster solution reported):"
head -n 30 korveld.out | tr -d '\r'
echo
echo "The cluster counts side by side (cluster_counts.csv; the higher mean_silhouette,"
echo "the better the count separates the members, see README \"Choosing the number of clusters\"):"
sed 's/^/  /' cluster_counts.csv
echo
# The party of every House member beside its cluster (clunum.txt holds one
# record per case, in the order of cases.csv).
tail -n +2 "$root/$example/cases.csv" | tr -d '"\r' | paste -d, - <(tr -d ' \r' < clunum.txt) |
  awk -F, '
    $3 == -1 { left++; next }
    { members[$3 "," $2]++; clusters[$3] = 1 }
    END {
      print "Party of the clustered House members in the saved solution (clunum.txt):"
      for (c = 1; c <= 99; c++) if (c in clusters)
        printf "  cluster %2d: %3d democrats, %3d republicans\n", c,
          members[c ",democrat"], members[c ",republican"]
      printf "  not clustered (no recorded vote): %d members\n", left
    }'

# The pictures, written without a window or display by the build's ludrak.
cd "$root"
ludrak=$build_path/ludrak/ludrak
if grep -q '^SUITE_BUILD_GUI:BOOL=ON' "$build_path/CMakeCache.txt" 2>/dev/null && [ -x "$ludrak" ]; then
  echo
  echo "Pictures of the results (ludrak --export-pictures), each as PNG and SVG:"
  "$ludrak" --export-pictures "$work" | paste -d ' ' - - | sed 's/^/  /'
  echo "The window on the same results: cd $work && $ludrak"
else
  echo "No pictures: ludrak is not built in $build (it needs Qt 6: qt6-base-dev and qt6-svg-dev)." >&2
fi
