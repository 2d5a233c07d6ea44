#!/usr/bin/env bash
# Builds the programs and runs the shipped example analysis in a fresh
# working folder.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
echo "The programs are not complete yet; the build succeeded."
