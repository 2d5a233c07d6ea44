// Silhouette widths written out plainly, two ways. Case by case, the way
// R's cluster::silhouette computes them from the full dissimilarity matrix
// of the cases: every case its own row, every pair of cases compared once,
// the sums added case after case. And pattern by pattern, each pattern's
// coefficient with every other pattern times that one's case count, added
// in ascending pattern number: the order in which the computation over
// patterns adds them, which must match it bit for bit.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "plain_pairwise_reference.h"

namespace korveld::testing {

struct PlainCaseSilhouette {
  int pattern = 0;
  int cluster = 0;
  int neighbour = 0;  // 0 where no other cluster has cases
  double width = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> meanTo;  // mean dissimilarity to the cases of cluster k
};

// The cases of patterns 1..M, each pattern's caseCount of them in pattern
// order; cluster[i] the cluster of pattern i, in 1..nc.
inline std::vector<PlainCaseSilhouette> plainCaseSilhouettes(
    const PlainPatterns& patterns, int idist, const std::vector<std::int32_t>& cluster, int nc) {
  // The coefficient alone: the same patterns, each counted once.
  PlainPatterns single = patterns;
  std::fill(single.caseCounts.begin() + 1, single.caseCounts.end(), 1);
  std::vector<PlainCaseSilhouette> cases;
  for (int i = 1; i <= patterns.m(); ++i) {
    for (int c = 0; c < patterns.caseCounts[i]; ++c) {
      cases.push_back({i, cluster[i], 0, std::numeric_limits<double>::quiet_NaN(),
                       std::vector<double>(nc + 1, 0.0)});
    }
  }
  std::vector<std::int64_t> counts(nc + 1, 0);
  for (const PlainCaseSilhouette& c : cases) ++counts[c.cluster];
  // Sums first (meanTo holds them until divided), as R's sildist does.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    for (std::size_t j = i + 1; j < cases.size(); ++j) {
      const double d =
          cases[i].pattern == cases[j].pattern
              ? 0.0
              : plainPairwiseDissimilarity(single, idist, cases[i].pattern, cases[j].pattern);
      cases[i].meanTo[cases[j].cluster] += d;
      cases[j].meanTo[cases[i].cluster] += d;
    }
  }
  for (PlainCaseSilhouette& c : cases) {
    bool alone = false;
    for (int k = 1; k <= nc; ++k) {
      if (k == c.cluster) {
        if (counts[k] == 1) {
          alone = true;
        } else {
          c.meanTo[k] /= static_cast<double>(counts[k] - 1);
        }
      } else if (counts[k] > 0) {
        c.meanTo[k] /= static_cast<double>(counts[k]);
      }
    }
    double b = 0.0;
    for (int k = 1; k <= nc; ++k) {
      if (k == c.cluster || counts[k] == 0) continue;
      if (c.neighbour == 0 || b > c.meanTo[k]) {
        b = c.meanTo[k];
        c.neighbour = k;
      }
    }
    if (c.neighbour == 0) continue;
    const double a = c.meanTo[c.cluster];
    c.width = !alone && b != a ? (b - a) / std::max(a, b) : 0.0;
  }
  return cases;
}

struct PlainPatternSilhouettes {
  std::vector<double> width;  // of pattern i at index i, NaN where none
  std::vector<int> neighbour;
};

inline PlainPatternSilhouettes plainPatternSilhouettes(const PlainPatterns& patterns, int idist,
                                                       const std::vector<std::int32_t>& cluster,
                                                       int nc) {
  PlainPatterns single = patterns;
  std::fill(single.caseCounts.begin() + 1, single.caseCounts.end(), 1);
  const int m = patterns.m();
  std::vector<std::int64_t> cases(nc + 1, 0);
  for (int i = 1; i <= m; ++i) cases[cluster[i]] += patterns.caseCounts[i];
  PlainPatternSilhouettes result{
      std::vector<double>(m + 1, std::numeric_limits<double>::quiet_NaN()),
      std::vector<int>(m + 1, 0)};
  for (int i = 1; i <= m; ++i) {
    std::vector<double> sum(nc + 1, 0.0);
    for (int j = 1; j <= m; ++j) {
      if (j == i) continue;
      sum[cluster[j]] += plainPairwiseDissimilarity(single, idist, i, j) * patterns.caseCounts[j];
    }
    double b = 0.0;
    for (int k = 1; k <= nc; ++k) {
      if (k == cluster[i] || cases[k] == 0) continue;
      const double mean = sum[k] / static_cast<double>(cases[k]);
      if (result.neighbour[i] == 0 || mean < b) {
        b = mean;
        result.neighbour[i] = k;
      }
    }
    if (result.neighbour[i] == 0) continue;
    const std::int64_t own = cases[cluster[i]];
    const double a = own > 1 ? sum[cluster[i]] / static_cast<double>(own - 1) : 0.0;
    result.width[i] = own > 1 && a != b ? (b - a) / std::max(a, b) : 0.0;
  }
  return result;
}

}  // namespace korveld::testing
