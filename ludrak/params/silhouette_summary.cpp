// Grouping the widths by cluster and sorting each group, the widest first.
#include "params/silhouette_summary.h"

#include <algorithm>
#include <functional>

namespace ludrak {

std::optional<SilhouetteSummary> summariseSilhouettes(const CountSilhouettes& count) {
  std::vector<ClusterSilhouettes> byCluster(static_cast<std::size_t>(count.clusterCount));
  for (std::size_t k = 0; k < byCluster.size(); ++k) byCluster[k].cluster = static_cast<int>(k + 1);
  SilhouetteSummary summary;
  double sum = 0;
  for (const CaseSilhouette& row : count.cases) {
    if (!row.width || row.cluster < 1 || row.cluster > count.clusterCount) continue;
    byCluster[static_cast<std::size_t>(row.cluster - 1)].widths.push_back(*row.width);
    sum += *row.width;
    ++summary.cases;
  }
  if (summary.cases == 0) return std::nullopt;
  summary.mean = sum / static_cast<double>(summary.cases);
  for (ClusterSilhouettes& cluster : byCluster) {
    if (cluster.widths.empty()) continue;
    std::sort(cluster.widths.begin(), cluster.widths.end(), std::greater<>());
    double clusterSum = 0;
    for (const double width : cluster.widths) {
      clusterSum += width;
      if (width < 0) ++cluster.belowZero;
    }
    cluster.mean = clusterSum / static_cast<double>(cluster.widths.size());
    summary.belowZero += cluster.belowZero;
    summary.clusters.push_back(std::move(cluster));
  }
  return summary;
}

}  // namespace ludrak
