#!/usr/bin/env bash
# Builds the source package of the R package korveld, korveld_VERSION.tar.gz,
# in a folder of its own: r/ as it is, the suite's C++ sources the package
# compiles copied into src/suite (the package installs from the tarball
# alone), the version of the project (CMakeLists.txt's project()) in
# DESCRIPTION, the example's house votes as its data set with their licence
# notes, and the registration of the C++ functions; then R CMD build.
#
# usage: r/build-package.sh [FOLDER]   (default: build-r in the repository)
# Prints the path of the tarball on its last line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build-r}" && cd "${1:-$root/build-r}" && pwd)
version=$(sed -n 's/^project([^)]*VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
if [ -z "$version" ]; then
  echo "build-package.sh: no VERSION in the project() of CMakeLists.txt" >&2
  exit 1
fi

# What the in-memory analysis runs, listed once for the R and the Python
# package; the headers of the folders listed come whole.
list_of() { grep -v '^#' "$root/analysis/$1" | grep -v '^$'; }
mapfile -t sources < <(list_of package_sources.txt)
mapfile -t header_folders < <(list_of package_header_folders.txt)

stage=$out/korveld
rm -rf "$stage"
mkdir -p "$stage"
(cd "$root/r" && cp -r DESCRIPTION NAMESPACE LICENSE .Rbuildignore configure cleanup R man src \
  tests "$stage/")
sed -i "s/@VERSION@/$version/" "$stage/DESCRIPTION"

suite=$stage/src/suite
for folder in "${header_folders[@]}"; do
  (cd "$root" && find "$folder" -name '*.h') | while read -r header; do
    mkdir -p "$suite/$(dirname "$header")"
    cp "$root/$header" "$suite/$header"
  done
done
objects=""
for source in "${sources[@]}"; do
  mkdir -p "$suite/$(dirname "$source")"
  cp "$root/$source" "$suite/$source"
  objects="$objects suite/${source%.cpp}.o"
done
# The object list for Makevars.in, and a rule for each object that puts the
# suite's flags last: plain make, no GNU extension.
sed -i "s|@SUITE_OBJECTS@|$objects|" "$stage/src/Makevars.in"
for source in "${sources[@]}"; do
  printf '\n%s: %s\n\t$(CXX) $(ALL_CPPFLAGS) $(ALL_CXXFLAGS) $(SUITE_CXXFLAGS) -c %s -o %s\n' \
    "suite/${source%.cpp}.o" "suite/$source" "suite/$source" "suite/${source%.cpp}.o"
done >>"$stage/src/Makevars.in"

# The data set: the votes as integer columns named after the bills, and the
# party of every member; the licence notes go with them.
mkdir -p "$stage/data" "$stage/inst/housevotes84"
cp "$root/examples/housevotes84/README.md" "$root/examples/housevotes84/README.txt" \
  "$stage/inst/housevotes84/"
Rscript --vanilla -e '
  args <- commandArgs(trailingOnly = TRUE)
  housevotes84 <- utils::read.csv(args[1], check.names = FALSE)
  housevotes84_party <- factor(utils::read.csv(args[2])$party)
  save(housevotes84, housevotes84_party, file = args[3], compress = "xz")
' "$root/examples/housevotes84/housevotes84.csv" "$root/examples/housevotes84/cases.csv" \
  "$stage/data/housevotes84.rda"

Rscript --vanilla -e 'invisible(Rcpp::compileAttributes(commandArgs(trailingOnly = TRUE)[1]))' \
  "$stage"

cd "$out"
rm -f "korveld_$version.tar.gz"
R CMD build --no-manual --no-build-vignettes korveld >&2
echo "$out/korveld_$version.tar.gz"
