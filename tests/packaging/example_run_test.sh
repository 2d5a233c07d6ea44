#!/usr/bin/env bash
# `make run`'s example run on a build's programs (scripts/run-example.sh with
# BUILD_DIR): the folder holds the reports and tables as always and, where
# the build has the window, the pictures of the results, each named in what
# the run prints; a build without the window says why they are missing.
# usage: example_run_test.sh SOURCE_DIR BUILD_DIR ON|OFF (the window built)
set -uo pipefail
source_dir=$1 build=$2 window=$3
source "$(dirname "$0")/check_lines.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
work=$scratch/example
if ! BUILD_DIR=$build WORK_DIR=$work "$source_dir/scripts/run-example.sh" \
  >"$scratch/out" 2>"$scratch/err"; then
  cat "$scratch/out" "$scratch/err"
  echo "FAIL: scripts/run-example.sh ended with an error"
  exit 1
fi

for file in tessam.out korveld.out clunum.txt memberships.csv solutions.csv profiles.csv; do
  [ -s "$work/$file" ] || fail "$file is empty or missing"
done

# The example clusters into 2 to 5 clusters: the homogeneity, the profiles
# and cases of each count's best solution, and each count against the next.
pictures=(homogeneity)
for k in 2 3 4 5; do
  pictures+=("profiles-nc$k-nr*" "cases-nc$k-nr*")
  [ $k -lt 5 ] && pictures+=("compare-nc$k-nr*-nc$((k + 1))-nr*")
done
if [ "$window" = ON ]; then
  # Qt's own notice of a session without XDG_RUNTIME_DIR (a server, CI) aside.
  grep -v '^QStandardPaths: ' "$scratch/err" >"$scratch/err.ours"
  [ -s "$scratch/err.ours" ] && fail "the run printed on standard error: $(cat "$scratch/err.ours")"
  for picture in "${pictures[@]}"; do
    for ending in png svg; do
      # shellcheck disable=SC2206  # the glob names the repetition
      found=($work/$picture.$ending)
      if [ ${#found[@]} -ne 1 ] || [ ! -s "${found[0]}" ]; then
        fail "no picture $picture.$ending in $work"
        continue
      fi
      grep -qF "${found[0]}" "$scratch/out" || fail "the run does not name ${found[0]}"
    done
  done
  head -c 8 "$work/homogeneity.png" | cmp -s - <(printf '\x89PNG\r\n\x1a\n') ||
    fail "homogeneity.png is no PNG"
else
  grep -q "^No pictures: ludrak is not built" "$scratch/err" ||
    fail "a build without the window does not say why the pictures are missing"
fi

if [ "$window" = ON ]; then
  finish "the example run holds its reports, tables and pictures"
else
  finish "the example run holds its reports and tables and says why it has no pictures"
fi
