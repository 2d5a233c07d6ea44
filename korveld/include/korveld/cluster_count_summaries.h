// The figures to choose the number of clusters by, one summary per cluster
// count of a run: the rows of cluster_counts.csv before they become text,
// so that the table and the in-memory analysis give the same numbers from
// one computation. Pure logic: collected results and widths in, rows out.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korveld/result_collector.h"
#include "korveld/silhouettes.h"

namespace korveld {

struct ClusterCountSummary {
  std::int32_t clusterCount = 0;
  // The best repetition's homogeneity as the relocation kept it, and its
  // exact criterion where it was computed.
  float lowestHomogeneity = 0.0f;
  std::optional<double> exactHomogeneity;
  int reachedBest = 0;  // repetitions that ended in the best partition
  int repetitions = 0;  // NMAX
  // The mean width over the cases of the best partition; none with one
  // cluster.
  std::optional<double> meanSilhouette;
  // The cases of the best partition's smallest cluster (0 where one stayed
  // empty); none where the partition lists no cluster.
  std::optional<std::int64_t> smallestCluster;
};

// One summary per best solution of results, in run order; silhouettes holds
// the widths of results.best[j] at index j (a missing index gives no mean).
// A count whose best repetition is not among the repetitions gets no row.
std::vector<ClusterCountSummary> clusterCountSummaries(const RunResults& results,
                                                       std::span<const Silhouettes> silhouettes);

}  // namespace korveld
