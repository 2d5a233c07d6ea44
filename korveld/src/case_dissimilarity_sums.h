// For every pattern of a partition, its dissimilarities to the cases of each
// cluster added up: the numbers a silhouette width is made of. A case is
// compared with each other case through the coefficient of their patterns
// alone (not times the case counts), over the items both answered, so the
// sum over a cluster is that coefficient times each member's case count.
//
// The sums are binary64 and each is added in ascending pattern number, so
// they do not depend on how they are computed: the member walks of the
// relocation's inner loops (every processor variant gives the same numbers)
// on as many threads as the run has, or, for complete patterns under
// squared Euclidean, the whole-number cluster totals, exact in binary64.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "korveld/pattern_table.h"

namespace korveld {

class CaseDissimilaritySums {
 public:
  CaseDissimilaritySums(int patternCount, int clusterCount);

  // The sum over the members j of cluster k of coefficient(i, j) x
  // caseCount(j), i's own term 0; i = 1..M, k = 1..NC.
  double at(int i, int k) const { return sums_[index(i, k)]; }
  double& at(int i, int k) { return sums_[index(i, k)]; }

  int clusterCount() const { return clusterCount_; }

 private:
  std::size_t index(int i, int k) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(clusterCount_ + 1) +
           static_cast<std::size_t>(k);
  }

  int clusterCount_;
  std::vector<double> sums_;
};

// The sums of the partition cluster(1..M) (index 0 unused, every value in
// 1..clusterCount) under the coefficient IDIST, on up to `threads` threads.
CaseDissimilaritySums caseDissimilaritySums(const PatternTable& patterns,
                                            std::span<const std::int32_t> cluster, int clusterCount,
                                            int idist, int threads);

}  // namespace korveld
