// Following the repetitions of each cluster count and settling its best
// partition, its repeats and the exact criterion when the count ends.
#include "korveld/result_collector.h"

#include <functional>
#include <string_view>

#include "cluster_numbering.h"

namespace korveld {

ExactCoverage exactCoverageFor(const PatternTable& patterns, int idist) {
  // Complete patterns under squared Euclidean take the criterion from
  // whole-number totals, at next to no cost. Everywhere else it is a walk
  // over every pair of each cluster: on the large benchmark set (8000
  // patterns, ResultTables in korveld_benchmark) the walk for every
  // repetition added up to 9% to a run of 2 clusters, more than the 5% the
  // tables may cost, while all three tables with the walk for the best
  // partition alone added at most 3.5%. So there the best partition of each
  // cluster count gets it, and with it every repetition that ended in it.
  return exactFromWholeNumberTotals(patterns, idist) ? ExactCoverage::everyRepetition
                                                     : ExactCoverage::bestPartition;
}

ResultCollector::ResultCollector(const PatternTable& patterns, int idist, ExactCoverage coverage)
    : patterns_(patterns), coverage_(coverage), criterion_(patterns, idist) {}

std::size_t ResultCollector::distinctIndexOf(std::vector<std::uint8_t> labels) {
  const std::size_t hash = std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(labels.data()), labels.size()));
  for (std::size_t d = 0; d < distinct_.size(); ++d) {
    if (distinct_[d].hash == hash && distinct_[d].labels == labels) return d;
  }
  distinct_.push_back({std::move(labels), hash, std::nullopt});
  return distinct_.size() - 1;
}

void ResultCollector::computeDiameters(DistinctPartition& distinct, const Partition& partition,
                                       const std::vector<int>& labelOf) {
  const std::vector<double> diameter = criterion_.diameters(partition);
  std::vector<double> byLabel(diameter.size(), 0.0);
  for (std::size_t k = 1; k < diameter.size() && k < labelOf.size(); ++k) {
    if (labelOf[k] > 0) byLabel[static_cast<std::size_t>(labelOf[k])] = diameter[k];
  }
  distinct.diameterOfLabel = std::move(byLabel);
}

void ResultCollector::repetitionFinished(std::int32_t clusterCount, std::int32_t repetition,
                                         const Partition& partition) {
  const int m = patterns_.patternCount();
  if (pending_.empty()) firstOfCount_ = results_.repetitions.size();

  RepetitionResult row;
  row.clusterCount = clusterCount;
  row.repetition = repetition;
  row.homogeneity = partition.runningHomogeneity;
  row.casesPerCluster.assign(static_cast<std::size_t>(partition.clusterCount), 0);
  for (int i = 1; i <= m; ++i) {
    row.casesPerCluster[static_cast<std::size_t>(partition.cluster[i] - 1)] +=
        patterns_.caseCount(i);
  }

  FirstPatternNumbering numbering = numberByFirstPattern(partition, m);
  PendingRepetition pending;
  pending.distinct = distinctIndexOf(std::move(numbering.labels));
  pending.labelOf = std::move(numbering.ofCluster);
  pending.runningHomogeneity = partition.runningHomogeneity;
  if (coverage_ == ExactCoverage::everyRepetition) {
    DistinctPartition& distinct = distinct_[pending.distinct];
    if (!distinct.diameterOfLabel) computeDiameters(distinct, partition, pending.labelOf);
    row.exactHomogeneity = homogeneityOf(*distinct.diameterOfLabel);
  }

  // The first of equal values stays the best, as in the rules that save
  // clunum.txt, which compare in the relocation's own precision.
  if (!best_ || pending.runningHomogeneity < pending_[*best_].runningHomogeneity) {
    best_ = pending_.size();
    bestCluster_ = partition.cluster;
  }
  pending_.push_back(std::move(pending));
  results_.repetitions.push_back(std::move(row));
}

void ResultCollector::clusterCountFinished() {
  if (best_) {
    const PendingRepetition& best = pending_[*best_];
    RepetitionResult& bestRow = results_.repetitions[firstOfCount_ + *best_];
    DistinctPartition& bestPartition = distinct_[best.distinct];
    if (!bestPartition.diameterOfLabel) {
      Partition partition(patterns_.patternCount());
      partition.clusterCount = bestRow.clusterCount;
      partition.cluster = bestCluster_;
      computeDiameters(bestPartition, partition, best.labelOf);
    }
    for (std::size_t r = 0; r < pending_.size(); ++r) {
      RepetitionResult& row = results_.repetitions[firstOfCount_ + r];
      row.sameAsBest = pending_[r].distinct == best.distinct;
      row.best = r == *best_;
      if (row.sameAsBest) row.exactHomogeneity = homogeneityOf(*bestPartition.diameterOfLabel);
    }
    results_.best.push_back({bestRow.clusterCount, bestRow.repetition, std::move(bestCluster_)});
  }
  distinct_.clear();
  pending_.clear();
  best_.reset();
  bestCluster_.clear();
}

}  // namespace korveld
