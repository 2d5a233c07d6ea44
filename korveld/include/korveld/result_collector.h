// What the CSV tables beside the report need of a run, collected from the
// final partition of every repetition as the driver hands them on in the
// run's order: the homogeneity, the exact criterion, the cases per cluster,
// whether the repetition ended in the best partition of its cluster count,
// and that best partition itself (the first of equal homogeneities, as for
// clunum.txt). Pure logic; the tables' texts and files are made elsewhere.
//
// The repetitions of a cluster count are held until the count ends, as only
// then its best partition is known; each as the numbering by first pattern
// (one byte per pattern), which also finds the repetitions that ended in a
// partition met before, whose exact criterion is then not computed again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "korveld/exact_criterion.h"
#include "korveld/partition.h"
#include "korveld/pattern_table.h"

namespace korveld {

struct RepetitionResult {
  std::int32_t clusterCount = 0;
  std::int32_t repetition = 0;
  // The running homogeneity the report prints (binary32 for complete
  // patterns, binary64 with missing answers).
  double homogeneity = 0.0;
  // The diameters computed afresh, added in the order of the clusters'
  // first patterns: one value for one partition, whatever its numbering.
  std::optional<double> exactHomogeneity;
  bool sameAsBest = false;
  // The one repetition of its cluster count whose partition, numbering and
  // all, the best-solution tables hold: the first of the lowest running
  // homogeneity, the count's last improvement in an abridged report. Of
  // several repetitions that reached the best partition, only it tells
  // which numbering those tables use.
  bool best = false;
  std::vector<std::int64_t> casesPerCluster;  // cluster k at index k - 1

  bool operator==(const RepetitionResult&) const = default;
};

struct BestSolution {
  std::int32_t clusterCount = 0;
  std::int32_t repetition = 0;
  std::vector<std::int32_t> cluster;  // cluster(i) at index i, i = 1..M

  bool operator==(const BestSolution&) const = default;
};

struct RunResults {
  std::vector<RepetitionResult> repetitions;  // in the run's order
  std::vector<BestSolution> best;  // one per cluster count that ran a repetition, in run order
};

// Which repetitions get the exact criterion. The best partition of every
// cluster count always does, and so does every repetition that ended in
// it; the others where the criterion is cheap beside their relocation.
enum class ExactCoverage { everyRepetition, bestPartition };

// The coverage a run's patterns and coefficient call for.
ExactCoverage exactCoverageFor(const PatternTable& patterns, int idist);

class ResultCollector {
 public:
  // patterns must outlive the collector.
  ResultCollector(const PatternTable& patterns, int idist, ExactCoverage coverage);

  void repetitionFinished(std::int32_t clusterCount, std::int32_t repetition,
                          const Partition& partition);
  // After the last repetition of a cluster count: decides its best.
  void clusterCountFinished();

  const RunResults& results() const { return results_; }

 private:
  // A partition of the current cluster count, as numbered by first pattern.
  struct DistinctPartition {
    std::vector<std::uint8_t> labels;
    std::size_t hash = 0;
    // The diameters by new cluster number, once computed; their sum in that
    // order is the exact homogeneity, so that every repetition that ended
    // in this partition gets the same value, whatever its numbering.
    std::optional<std::vector<double>> diameterOfLabel;
  };
  struct PendingRepetition {
    std::size_t distinct = 0;  // index into distinct_
    std::vector<int> labelOf;  // new number of cluster k at index k
    double runningHomogeneity = 0.0;
  };

  std::size_t distinctIndexOf(std::vector<std::uint8_t> labels);
  void computeDiameters(DistinctPartition& distinct, const Partition& partition,
                        const std::vector<int>& labelOf);

  const PatternTable& patterns_;
  ExactCoverage coverage_;
  ExactCriterion criterion_;
  RunResults results_;

  // The cluster count in progress.
  std::size_t firstOfCount_ = 0;  // its first row of results_.repetitions
  std::vector<DistinctPartition> distinct_;
  std::vector<PendingRepetition> pending_;
  std::optional<std::size_t> best_;  // index into pending_
  std::vector<std::int32_t> bestCluster_;
};

}  // namespace korveld
