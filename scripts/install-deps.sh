#!/usr/bin/env bash
# Installs the Debian packages that building and testing the suite needs,
# only when one of them is missing, so a prepared machine starts at once.
#   install-deps.sh run      what `make run` needs: a compiler and CMake, and
#                            Qt 6 for the window and its pictures; where the
#                            Qt packages cannot be installed the run goes on
#                            without them, saying why on standard error
#   install-deps.sh install  the same, Qt required (`make install`)
#   install-deps.sh package  that and dpkg-shlibdeps (`make package`)
#   install-deps.sh r        what building the R package needs (R with its
#                            headers, Rcpp and testthat, all from Debian)
#   install-deps.sh python   what building and testing the Python package
#                            needs (Debian's Python headers, venv, pip,
#                            setuptools, pybind11, numpy and pytest)
#   install-deps.sh          everything of `make test`
set -euo pipefail

set_name=${1:-all}
build=(cmake make g++)
# Qt's offscreen platform, which writes the pictures without a display,
# comes with libqt6gui6, a dependency of qt6-base-dev.
window=(qt6-base-dev qt6-svg-dev)
packaging=(dpkg-dev file)
r_package=(r-base-dev r-cran-rcpp r-cran-testthat)
# pandas is optional for the package; its tests run the DataFrame path too.
python=(python3-dev python3-venv python3-pip python3-setuptools python3-pybind11 python3-numpy
  python3-pytest python3-pandas)
testing=(
  pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth
  man-db groff-base desktop-file-utils
)

# The packages of the list that are not installed yet.
missing() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}

updated=no
apt_install() {
  [ $# -eq 0 ] && return 0
  echo "installing: $*"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  if [ $updated = no ]; then
    $sudo apt-get update -qq || return
    updated=yes
  fi
  $sudo apt-get install -y -qq --no-install-recommends "$@"
}

case "$set_name" in
  run)
    mapfile -t needed < <(missing "${build[@]}")
    apt_install "${needed[@]}"
    mapfile -t needed < <(missing "${window[@]}")
    status=0
    apt_install "${needed[@]}" || status=$?
    if [ $status -ne 0 ]; then
      echo "note: the window's packages (${needed[*]}) could not be installed (apt-get ended" \
        "with status $status): the example runs without ludrak and its pictures" >&2
    fi
    ;;
  install) mapfile -t needed < <(missing "${build[@]}" "${window[@]}") ;;
  package) mapfile -t needed < <(missing "${build[@]}" "${window[@]}" "${packaging[@]}") ;;
  r) mapfile -t needed < <(missing "${build[@]}" "${r_package[@]}") ;;
  python) mapfile -t needed < <(missing "${build[@]}" "${python[@]}") ;;
  all)
    mapfile -t needed < <(missing "${build[@]}" "${window[@]}" "${packaging[@]}" "${testing[@]}" \
      "${r_package[@]}" "${python[@]}")
    ;;
  *)
    echo "usage: install-deps.sh [run | install | package | r | python]" >&2
    exit 2
    ;;
esac
if [ "$set_name" != run ]; then apt_install "${needed[@]}"; fi
