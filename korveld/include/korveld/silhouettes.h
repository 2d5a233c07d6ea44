// Silhouette widths of a partition of the patterns: for each case how much
// nearer it is to the other cases of its cluster than to those of the
// nearest other cluster, the usual evidence for a number of clusters.
//
// The widths are those R's cluster::silhouette gives on the full matrix of
// dissimilarities between cases: with a(i) the mean dissimilarity of case i
// to the other cases of its cluster and b(i) the smallest mean to the cases
// of another cluster (the neighbour; of equal means the lowest cluster
// number), the width is (b - a) / max(a, b), and 0 where a = b or i is alone
// in its cluster. Two cases compare through the run's coefficient of their
// patterns, not times the case counts, over the items both answered (two
// cases of one pattern at 0), in binary64. The cases of one pattern share
// their width, so it is computed once per pattern from its dissimilarities
// to the members of every cluster times their case counts: M x M
// coefficients and M x NC means per partition, no matrix of the cases.
// Pure logic: patterns and partition in, widths out.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korveld/pattern_table.h"

namespace korveld {

struct Silhouettes {
  // The width of every case of pattern i at index i, i = 1..M; NaN where no
  // other cluster has cases (one cluster), so that no width is defined.
  std::vector<double> width;
  // The neighbour cluster of pattern i at index i; 0 where none.
  std::vector<std::int32_t> neighbour;
  // The mean width over the cases (each pattern's width counted as often as
  // its case count, in pattern order); empty where no width is defined.
  std::optional<double> meanWidth;
};

// The widths of the partition cluster(i), i = 1..M (index 0 unused), into
// clusterCount clusters (1..kMaxClusters; a cluster may be empty: it is
// nobody's neighbour) under the coefficient IDIST, on up to `threads`
// threads; the numbers do not depend on how many. Throws
// std::invalid_argument when cluster or clusterCount do not fit patterns.
Silhouettes silhouettesOf(const PatternTable& patterns, std::span<const std::int32_t> cluster,
                          int clusterCount, int idist, int threads = 1);

// One case's row of the widths.
struct CaseSilhouette {
  std::int32_t caseNumber = 0;  // from 1, in the order of patternOfCase
  std::int32_t cluster = 0;
  std::int32_t neighbour = 0;  // 0 where none
  double width = 0.0;          // NaN where none
};

// The rows of the cases whose pattern number (case c at index c - 1 of
// patternOfCase, as patnums.txt gives them) is one of 1..M; the others
// belong to no kept pattern and get no row.
std::vector<CaseSilhouette> caseSilhouettes(const Silhouettes& silhouettes,
                                            std::span<const std::int32_t> cluster,
                                            std::span<const std::int32_t> patternOfCase);

}  // namespace korveld
