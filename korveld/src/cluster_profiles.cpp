// Whole-number counts per cluster and item, summed over the member patterns
// with their case counts.
#include "korveld/cluster_profiles.h"

namespace korveld {

std::optional<double> ProfileCell::percentCode1() const {
  if (casesAnswered <= 0) return std::nullopt;
  return static_cast<double>(casesCode1) / static_cast<double>(casesAnswered) * 100.0;
}

std::vector<ProfileCell> clusterProfiles(const RunResults& results, const PatternTable& patterns) {
  const int items = patterns.variableCount() > 0 ? patterns.variableCount() : 0;
  const auto stride = static_cast<std::size_t>(items);
  std::vector<ProfileCell> cells;
  for (const BestSolution& best : results.best) {
    // Counted per cluster and item, the cluster's cases first.
    const auto nc = static_cast<std::size_t>(best.clusterCount);
    std::vector<std::int64_t> cases(nc + 1, 0);
    std::vector<std::int64_t> answered((nc + 1) * stride, 0);
    std::vector<std::int64_t> ones((nc + 1) * stride, 0);
    for (int i = 1; i <= patterns.patternCount(); ++i) {
      const auto k = static_cast<std::size_t>(best.cluster[static_cast<std::size_t>(i)]);
      const std::int64_t count = patterns.caseCount(i);
      cases[k] += count;
      for (int j = 1; j <= items; ++j) {
        const int code = patterns.code(i, j);
        if (code == kMissingCode) continue;
        answered[k * stride + static_cast<std::size_t>(j - 1)] += count;
        if (code == 1) ones[k * stride + static_cast<std::size_t>(j - 1)] += count;
      }
    }
    for (std::size_t k = 1; k <= nc; ++k) {
      for (int j = 1; j <= items; ++j) {
        const std::size_t cell = k * stride + static_cast<std::size_t>(j - 1);
        cells.push_back({best.clusterCount, static_cast<std::int32_t>(k), j, cases[k],
                         answered[cell], ones[cell]});
      }
    }
  }
  return cells;
}

}  // namespace korveld
