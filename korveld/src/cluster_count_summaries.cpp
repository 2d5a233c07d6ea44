// Each cluster count's repetitions gathered around its best one.
#include "korveld/cluster_count_summaries.h"

#include <algorithm>

namespace korveld {

std::vector<ClusterCountSummary> clusterCountSummaries(const RunResults& results,
                                                       std::span<const Silhouettes> silhouettes) {
  std::vector<ClusterCountSummary> summaries;
  // The repetitions of each cluster count stand together in run order, and
  // every count that ran one has its best solution, in the same order.
  std::size_t first = 0;
  for (std::size_t j = 0; j < results.best.size(); ++j) {
    const BestSolution& best = results.best[j];
    std::size_t end = first;
    const RepetitionResult* bestRow = nullptr;
    int reachedBest = 0;
    for (; end < results.repetitions.size() &&
           results.repetitions[end].clusterCount == best.clusterCount;
         ++end) {
      const RepetitionResult& row = results.repetitions[end];
      if (row.repetition == best.repetition) bestRow = &row;
      if (row.sameAsBest) ++reachedBest;
    }
    const std::size_t repetitions = end - first;
    first = end;
    if (bestRow == nullptr) continue;
    ClusterCountSummary summary;
    summary.clusterCount = best.clusterCount;
    summary.lowestHomogeneity = bestRow->homogeneity;
    summary.exactHomogeneity = bestRow->exactHomogeneity;
    summary.reachedBest = reachedBest;
    summary.repetitions = static_cast<int>(repetitions);
    if (j < silhouettes.size()) summary.meanSilhouette = silhouettes[j].meanWidth;
    const auto& cases = bestRow->casesPerCluster;
    if (!cases.empty()) summary.smallestCluster = *std::min_element(cases.begin(), cases.end());
    summaries.push_back(summary);
  }
  return summaries;
}

}  // namespace korveld
