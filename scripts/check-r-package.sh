#!/usr/bin/env bash
# Builds the R package's source package (r/build-package.sh) and runs
# R CMD check --no-manual on it, which installs it from the tarball alone
# and runs its examples and tests; the tests run the programs of the given
# build folder beside cluster_answers(). Fails on an ERROR or a WARNING of
# the check, which R CMD check's own exit status does not do for a WARNING,
# and prints the NOTEs it left.
# usage: scripts/check-r-package.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
programs=$root/${1:-build}
started=$(date +%s)

tarball=$(r/build-package.sh "$root/build-r" | tail -n 1)
cd "$root/build-r"
status=0
KORVELD_SUITE_BUILD=$programs MAKEFLAGS="-j $(nproc)" \
  R CMD check --no-manual "$tarball" || status=$?
log=korveld.Rcheck/00check.log
if [ "$status" -ne 0 ] || grep -q '^Status: .*\(ERROR\|WARNING\)' "$log"; then
  echo "R CMD check of $(basename "$tarball") failed: $(grep '^Status:' "$log")" >&2
  exit 1
fi
grep -B1 -A6 '\.\.\. NOTE$' "$log" || true
echo "R package built and checked in $(($(date +%s) - started)) s"
