// The inner loops of the relocation: sums of dissimilarities added in
// pattern order, one binary32 running sum per cluster.
//
// Each loop is compiled twice, for processors with the popcount instruction
// and for any x86-64, and the variant is chosen once at run time.
#pragma once

#include <cstdint>
#include <span>

#include "korveld/dissimilarity.h"
#include "korveld/pattern_table.h"

namespace korveld {

// What the loops need of the patterns and the coefficients.
struct LinkSumInput {
  const PackedPattern* rows;  // by pattern number
  const CoefficientTable* coefficients;
  bool wide;  // L > 64: the second code word is in use
};

// One cluster's link sum to be computed: its member patterns in ascending
// order, and where the sum goes.
struct MemberSumTask {
  std::span<const std::int32_t> members;
  float* sum;
};

struct LinkSumKernels {
  // Adds dissimilarity(i, j) to linkSum(cluster(j)) for j = 1..M, j != i, in
  // ascending j.
  void (*allPatterns)(const LinkSumInput& input, int patternCount, const std::int32_t* cluster,
                      int i, float* linkSum);
  // For every task, the sum of dissimilarity(i, j) over its members j != i,
  // in ascending j, starting from 0. Sums of different clusters are
  // independent chains of binary32 adds and are interleaved.
  void (*members)(const LinkSumInput& input, int i, std::span<const MemberSumTask> tasks);
  // The sum of dissimilarity(p, q) over the pairs p < q of members, for p
  // and within it q ascending, starting from 0.
  float (*pairs)(const LinkSumInput& input, std::span<const std::int32_t> members);
};

const LinkSumKernels& linkSumKernels();

}  // namespace korveld
