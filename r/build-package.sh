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

# What the in-memory analysis runs: the analysis layer, tessam's counting
# pass, korveld's clustering, result collection and silhouettes, and the
# digits of the report's homogeneity from the record layer. The headers
# come whole.
sources=(
  analysis/src/analysis_error.cpp
  analysis/src/refusals.cpp
  analysis/src/answer_table.cpp
  analysis/src/settings_check.cpp
  analysis/src/cluster_count_range.cpp
  analysis/src/pattern_stage.cpp
  analysis/src/clustering_stage.cpp
  analysis/src/result_assembly.cpp
  analysis/src/cluster_answers.cpp
  tessam/src/case_table.cpp
  tessam/src/pattern_counting.cpp
  korveld/src/run_parameters.cpp
  korveld/src/pattern_table.cpp
  korveld/src/dissimilarity.cpp
  korveld/src/random_start.cpp
  korveld/src/cluster_members.cpp
  korveld/src/whole_number_totals.cpp
  korveld/src/link_sum_cache.cpp
  korveld/src/loop_choice.cpp
  korveld/src/link_sum_kernels.cpp
  korveld/src/pairwise_kernels.cpp
  korveld/src/pairwise_relocation.cpp
  korveld/src/relocation.cpp
  korveld/src/clustering_driver.cpp
  korveld/src/cluster_numbering.cpp
  korveld/src/exact_criterion.cpp
  korveld/src/result_collector.cpp
  korveld/src/cluster_profiles.cpp
  korveld/src/case_dissimilarity_sums.cpp
  korveld/src/silhouettes.cpp
  korveld/src/cluster_count_summaries.cpp
  recordio/src/fixed_decimal.cpp
  recordio/src/numeric_output.cpp
)
header_folders=(
  analysis/include analysis/src korveld/include korveld/src tessam/include recordio/include
  recordio/src file_layouts/include
)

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
