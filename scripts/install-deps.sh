#!/usr/bin/env bash
# Installs the Debian packages that building and testing the suite needs,
# only when one of them is missing, so a prepared machine starts at once.
# `install-deps.sh run` installs only what the example run needs (a compiler
# and CMake), so that `make run` on a fresh machine waits for no Qt, test or
# fuzzing package; `install-deps.sh r` only what building the R package
# needs (R with its headers, Rcpp and testthat, all from Debian).
set -euo pipefail

packages=(cmake make g++)
r_packages=(r-base-dev r-cran-rcpp r-cran-testthat)
case "${1:-all}" in
  run) ;;
  r) packages+=("${r_packages[@]}") ;;
  *)
    packages+=(
      pkg-config
      libgtest-dev libgmock-dev libbenchmark-dev
      clang libclang-rt-14-dev clang-format
      qt6-base-dev qt6-svg-dev xvfb xauth
      "${r_packages[@]}"
    )
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
