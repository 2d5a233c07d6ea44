// The exact criterion of a final partition, computed afresh in double
// precision, free of the drift of the running criterion the relocation
// updates move by move: the value to compare solutions, and korveld with
// other tools, on.
//
// It is exactCriterionOverPairs (relocation.h), bit for bit. For complete
// patterns under a whole-number coefficient (squared Euclidean) the pair sums are
// whole numbers that per-cluster totals give exactly, without the walk over
// every pair that would take longer than the relocation itself; while a
// pair sum stays within 2^53 the binary64 walk adds whole numbers without
// rounding, so both give the same value.
#pragma once

#include <memory>
#include <vector>

#include "korveld/partition.h"
#include "korveld/pattern_table.h"

namespace korveld {

class WholeNumberTotals;

class ExactCriterion {
 public:
  // patterns must outlive the object.
  ExactCriterion(const PatternTable& patterns, int idist);
  ~ExactCriterion();
  ExactCriterion(const ExactCriterion&) = delete;
  ExactCriterion& operator=(const ExactCriterion&) = delete;

  // diameter(k) of clusters k = 1..NC at index k (0 for a cluster of fewer
  // than two patterns); their sum in ascending k is the exact homogeneity.
  std::vector<double> diameters(const Partition& partition);

 private:
  // The diameters from the totals; false where a pair sum passes 2^53.
  bool wholeNumberDiameters(const Partition& partition, std::vector<double>& diameter);

  const PatternTable& patterns_;
  int idist_;
  bool wholeNumbers_;
  std::unique_ptr<WholeNumberTotals> totals_;  // for whole-number coefficients only
};

// True where the criterion comes from the whole-number totals: complete
// patterns under a whole-number coefficient.
bool exactFromWholeNumberTotals(const PatternTable& patterns, int idist);

// The sum of diameters 1..NC in ascending cluster number, as
// exactCriterionOverPairs adds them.
double homogeneityOf(const std::vector<double>& diameter);

}  // namespace korveld
