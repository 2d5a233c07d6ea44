#!/usr/bin/env bash
# Checks the layout of the code, then builds and runs every test: the plain
# build, the R package checked and the Python package installed and tested,
# both beside the plain build's programs, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the threaded clustering
# driver, korveld's progress display and the in-memory analysis's callbacks
# under ThreadSanitizer, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)

echo "== layout of the C++ files"
scripts/check-format.sh

echo "== plain build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the R package: built, installed and checked, its tests beside the programs"
scripts/check-r-package.sh build

echo "== the Python package: installed into a temporary venv and tested beside the programs"
scripts/check-python-package.sh build

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON \
  -DSUITE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

echo "== threaded clustering driver, progress display and analysis callbacks under ThreadSanitizer"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE_THREAD=ON \
  -DSUITE_BUILD_GUI=OFF -DSUITE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target korveld_logic_tests analysis_tests
TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/korveld/korveld_logic_tests \
  --gtest_filter='ClusteringDriver.*:ProgressDisplay.*'
TSAN_OPTIONS=halt_on_error=1 build-tsan/tests/analysis/analysis_tests --gtest_filter='Callbacks.*'

echo "== fuzzing (short run)"
scripts/fuzz.sh "${FUZZ_SECONDS:-20}"
