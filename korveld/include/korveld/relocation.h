// The relocation (exchange) algorithm: from a start partition, move single
// patterns to the cluster where they lower the homogeneity criterion most,
// until M examinations in a row move nothing.
//
// The criterion of the start partition is computed once; after that the
// diameters, cluster case counts and the criterion are updated from the
// terms of each move, never recomputed, so their rounding follows the moves.
// Complete patterns are relocated in binary32 with the coefficients of the
// CoefficientTable; a table with missing answers in binary64 with the
// dissimilarity over the items both patterns answered (pairwise_dissimilarity.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "korveld/dissimilarity.h"
#include "korveld/partition.h"
#include "korveld/pattern_table.h"

namespace korveld {

// What one examination of phase 2 computed, for callers that follow the
// relocation step by step.
struct Examination {
  int pattern = 0;
  int fromCluster = 0;
  const float* linkSum = nullptr;  // linkSum(k), k = 1..NC
  float reducedDiameter = 0.0f;
  float gain = 0.0f;
  int target = 0;  // the best other cluster
  float cost = 0.0f;
  float grownDiameter = 0.0f;
  bool moved = false;
  float homogeneity = 0.0f;  // after the move, if any
};

class RelocationObserver {
 public:
  virtual ~RelocationObserver() = default;
  virtual void examined(const Examination& examination) = 0;
};

struct RelocationScratch;

// Scratch tables of relocate, allocated once per worker and reused, so that
// relocate itself allocates nothing.
class RelocationWorkspace {
 public:
  // For patternCount complete patterns; the tables of a run with missing
  // answers are added at its first relocation.
  explicit RelocationWorkspace(int patternCount);
  // For the patterns of this table, whichever kind they are.
  explicit RelocationWorkspace(const PatternTable& patterns);
  ~RelocationWorkspace();
  RelocationWorkspace(const RelocationWorkspace&) = delete;
  RelocationWorkspace& operator=(const RelocationWorkspace&) = delete;

  // When set and true, relocate stops at its next examination (used to end
  // a run early after an output error); the partition is then unfinished.
  const std::atomic<bool>* cancel = nullptr;
  // When set, told about every examination of complete patterns.
  RelocationObserver* observer = nullptr;

  // Member lists, link sums kept between examinations and cluster totals.
  RelocationScratch& scratch() { return *scratch_; }

 private:
  std::unique_ptr<RelocationScratch> scratch_;
};

// Completes the partition, in both precisions: requires
// partition.cluster(i) in 1..NC for i = 1..M and partition.clusterCount = NC
// in 1..kMaxClusters; coefficients are those of L and IDIST.
void relocate(Partition& partition, const PatternTable& patterns,
              const CoefficientTable& coefficients, RelocationWorkspace& workspace);

// The exact criterion of a partition, computed afresh in binary64 with the
// dissimilarity over the items both patterns answered (for complete
// patterns, every item): each pair sum in ascending pattern number, divided
// by the cluster's cases; diameter(k) for k = 1..NC, 0 for a cluster of
// fewer than two patterns, and their sum. In a run with missing answers it
// is what relocate starts its running values from; for any run, a value
// free of the drift of the running criterion.
struct ExactCriterionValues {
  std::vector<double> diameter;
  double homogeneity = 0.0;
};
ExactCriterionValues exactCriterionOverPairs(const PatternTable& patterns,
                                             const Partition& partition, int idist);

}  // namespace korveld
