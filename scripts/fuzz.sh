#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds on a copy of its seed corpus, under AddressSanitizer and
# UndefinedBehaviorSanitizer and with a memory limit: the record layer alone
# (fuzz_recordio) and the two programs one after the other (fuzz_programs).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_BUILD_FUZZ=ON -DSUITE_BUILD_TESTS=OFF -DSUITE_BUILD_BENCHMARKS=OFF \
  -DSUITE_BUILD_GUI=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)"

for seeds in fuzz/*/corpus; do
  target=$(basename "$(dirname "$seeds")")
  binary=build-fuzz/fuzz/$target/fuzz_$target
  [ -x "$binary" ] || continue
  work=build-fuzz/corpus-$target
  rm -rf "$work" && mkdir -p "$work" && cp "$seeds"/* "$work"/
  echo "fuzzing $target for ${seconds}s"
  # The programs' warnings on standard error are not wanted here; the
  # fuzzer keeps its own copy of standard error for its reports.
  "$binary" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -malloc_limit_mb=256 -close_fd_mask=2 \
    -print_final_stats=1 "$work"
done
