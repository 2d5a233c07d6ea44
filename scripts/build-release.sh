#!/usr/bin/env bash
# Builds the programs for use in build-release/ with the CMake preset
# "release" (Release; no tests, benchmarks or fuzz targets): the targets
# named, or all four programs and their manual pages. Where CMake finds no
# Qt 6 the window ludrak is left out and the console programs are built all
# the same, saying why on standard error, so that `make run` reaches the
# example on a machine where the window's packages could not be installed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-release

mkdir -p "$build"
log=$build/configure.log
if ! cmake --preset release >"$log" 2>&1; then
  if ! cmake --preset release -DSUITE_BUILD_GUI=OFF >"$log.console" 2>&1; then
    cat "$log.console" >&2
    exit 1
  fi
  echo "note: ludrak (the window and the pictures) is not built: CMake found no Qt 6 Widgets" \
    "and Svg ($log says more); scripts/install-deps.sh run installs qt6-base-dev and" \
    "qt6-svg-dev. The console programs are built all the same." >&2
fi

targets=("$@")
if ! grep -q '^SUITE_BUILD_GUI:BOOL=ON' "$build/CMakeCache.txt"; then
  # Without the window only the console programs can be asked for.
  targets=()
  for target in "$@"; do [ "$target" = ludrak ] || targets+=("$target"); done
fi
if [ ${#targets[@]} -eq 0 ]; then
  cmake --build "$build" -j "$(nproc)"
else
  cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
fi
