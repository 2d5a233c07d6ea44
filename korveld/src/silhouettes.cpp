// From the sums of every pattern's dissimilarities to each cluster's cases
// to its mean distances a and b, its neighbour and its width, by the rules
// R's cluster::silhouette applies to each case.
#include "korveld/silhouettes.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "case_dissimilarity_sums.h"
#include "korveld/run_parameters.h"

namespace korveld {

namespace {

void checkPartition(const PatternTable& patterns, std::span<const std::int32_t> cluster,
                    int clusterCount) {
  const int m = patterns.patternCount();
  if (clusterCount < 1 || clusterCount > kMaxClusters) {
    throw std::invalid_argument("silhouettes: " + std::to_string(clusterCount) +
                                " clusters, not 1 to " + std::to_string(kMaxClusters));
  }
  if (cluster.size() != static_cast<std::size_t>(m) + 1) {
    throw std::invalid_argument("silhouettes: the partition has " + std::to_string(cluster.size()) +
                                " entries for " + std::to_string(m) + " patterns, not M + 1");
  }
  for (int i = 1; i <= m; ++i) {
    if (cluster[i] < 1 || cluster[i] > clusterCount) {
      throw std::invalid_argument("silhouettes: pattern " + std::to_string(i) + " is in cluster " +
                                  std::to_string(cluster[i]) + ", not 1 to " +
                                  std::to_string(clusterCount));
    }
  }
}

}  // namespace

Silhouettes silhouettesOf(const PatternTable& patterns, std::span<const std::int32_t> cluster,
                          int clusterCount, int idist, int threads) {
  checkPartition(patterns, cluster, clusterCount);
  const int m = patterns.patternCount();
  const CaseDissimilaritySums sums =
      caseDissimilaritySums(patterns, cluster, clusterCount, idist, threads);
  std::vector<std::int64_t> clusterCases(static_cast<std::size_t>(clusterCount) + 1, 0);
  for (int i = 1; i <= m; ++i) clusterCases[cluster[i]] += patterns.caseCount(i);

  Silhouettes result;
  result.width.assign(static_cast<std::size_t>(m) + 1, std::numeric_limits<double>::quiet_NaN());
  result.neighbour.assign(static_cast<std::size_t>(m) + 1, 0);
  double weightedWidths = 0.0;
  std::int64_t cases = 0;
  for (int i = 1; i <= m; ++i) {
    const int own = cluster[i];
    // The first of equal means wins, in cluster order; an empty cluster has
    // no mean and is nobody's neighbour.
    int neighbour = 0;
    double b = 0.0;
    for (int k = 1; k <= clusterCount; ++k) {
      if (k == own || clusterCases[k] == 0) continue;
      const double mean = sums.at(i, k) / static_cast<double>(clusterCases[k]);
      if (neighbour == 0 || mean < b) {
        neighbour = k;
        b = mean;
      }
    }
    if (neighbour == 0) continue;
    double width = 0.0;
    if (clusterCases[own] > 1) {
      const double a = sums.at(i, own) / static_cast<double>(clusterCases[own] - 1);
      if (a != b) width = (b - a) / std::max(a, b);
    }
    result.width[i] = width;
    result.neighbour[i] = neighbour;
    weightedWidths += width * patterns.caseCount(i);
    cases += patterns.caseCount(i);
  }
  if (cases > 0) result.meanWidth = weightedWidths / static_cast<double>(cases);
  return result;
}

std::vector<CaseSilhouette> caseSilhouettes(const Silhouettes& silhouettes,
                                            std::span<const std::int32_t> cluster,
                                            std::span<const std::int32_t> patternOfCase) {
  const auto m = static_cast<std::int32_t>(silhouettes.width.size()) - 1;
  std::vector<CaseSilhouette> rows;
  rows.reserve(patternOfCase.size());
  for (std::size_t c = 0; c < patternOfCase.size(); ++c) {
    const std::int32_t i = patternOfCase[c];
    if (i < 1 || i > m) continue;
    rows.push_back({static_cast<std::int32_t>(c + 1), cluster[i], silhouettes.neighbour[i],
                    silhouettes.width[i]});
  }
  return rows;
}

}  // namespace korveld
