// The inner loops of the relocation: sums of dissimilarities added in
// pattern order, one binary32 running sum per cluster.
//
// The terms of a sum do not depend on each other, only their additions do.
// So the loops compute a block of terms at a time (with vector
// instructions where the processor has them) and then add the blocks of up
// to four independent sums side by side, each in its own order, so that the
// latency of one binary32 add does not bound the loop. Every loop is
// compiled for processors with AVX-512 and a vector popcount, for
// processors with the popcount instruction and for any x86-64; the variant
// is chosen once at run time.
#pragma once

#include <cstdint>
#include <span>

#include "cluster_members.h"
#include "korveld/dissimilarity.h"
#include "korveld/pattern_table.h"
#include "summing_lanes.h"

namespace korveld {

// What the loops need of the patterns and the coefficients.
struct LinkSumInput {
  const PackedPattern* rows;  // by pattern number
  const CoefficientTable* coefficients;
  bool wide;  // L > 64: the second code word is in use
  // Every case count below 2^12: the product of two counts and a
  // coefficient is exact in binary64, and so one binary32 product of the
  // counts' product (exact) and the coefficient gives the same number.
  bool smallCounts;
};

inline LinkSumInput linkSumInputOf(const PatternTable& patterns,
                                   const CoefficientTable& coefficients) {
  return {patterns.rows(), &coefficients, patterns.variableCount() > 64,
          patterns.largestCaseCount() < 4096};
}

using MemberSumTask = MemberSum<float>;

struct LinkSumKernels {
  // Adds dissimilarity(i, j) to linkSum(cluster(j)) for j = 1..M, j != i, in
  // ascending j.
  void (*allPatterns)(const LinkSumInput& input, int patternCount, const std::int32_t* cluster,
                      int i, float* linkSum);
  // For every task, the sum of dissimilarity(i, j) over its members j != i,
  // i its anchor, in ascending j, starting from 0.
  void (*members)(const LinkSumInput& input, std::span<const MemberSumTask> tasks);
  // For every task, the sum of dissimilarity(p, q) over the pairs p < q of
  // its members, for p and within it q ascending, starting from 0.
  void (*pairs)(const LinkSumInput& input, std::span<const MemberSumTask> tasks);
  // out[t] = dissimilarity(i, member t) for every member, as the two loops
  // above compute their terms: for the test that they are those of
  // dissimilarity().
  void (*terms)(const LinkSumInput& input, int i, const ClusterRows& members, float* out);
};

const LinkSumKernels& linkSumKernels();

}  // namespace korveld
