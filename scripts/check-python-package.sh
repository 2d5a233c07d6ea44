#!/usr/bin/env bash
# Installs the Python package korveld into a temporary virtual environment
# over Debian's Python (--system-site-packages, so numpy, pybind11 and
# setuptools come from Debian; nothing is fetched: --no-build-isolation
# --no-index) and runs its tests with pytest, beside the programs of the
# given build folder. The module's objects stay in python/build between runs
# (setuptools rebuilds them when a source or header changes), and ccache
# serves the compiler where it is installed.
# usage: scripts/check-python-package.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
programs=$root/${1:-build}
started=$(date +%s)
python=/usr/bin/python3  # Debian's, whatever python3 comes first in PATH

venv=$(mktemp -d)
trap 'rm -rf "$venv"' EXIT
"$python" -m venv --system-site-packages "$venv"
if command -v ccache >/dev/null; then
  export CC="ccache ${CC:-gcc}" CXX="ccache ${CXX:-g++}"
fi
"$venv/bin/pip" install --quiet --no-build-isolation --no-index "$root/python"
# From the temporary folder, so that the installed package is imported and
# not the source folder python/korveld.
(cd "$venv" && KORVELD_SUITE_BUILD=$programs \
  "$venv/bin/python" -m pytest -q -p no:cacheprovider "$root/python/tests")
echo "Python package built and tested in $(($(date +%s) - started)) s"
