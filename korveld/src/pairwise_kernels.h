// The inner loops of the relocation in a run with missing answers: link sums
// and pair sums of pairwise dissimilarities, one binary64 running sum per
// cluster, each added in ascending pattern number.
//
// A member's row holds its codes and the items it answered as bit words
// side by side, so that n, a and x of a pair are popcounts of masked words.
// As for complete patterns, the terms are computed a block at a time (eight
// at once with AVX-512) and up to four sums run side by side; the loops are
// compiled for the same kinds of processor and follow the same choice.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "cluster_members.h"
#include "korveld/pattern_table.h"
#include "summing_lanes.h"

namespace korveld {

// What the loops need of the patterns and the coefficient.
struct PairwiseInput {
  const PackedPattern* rows;      // by pattern number
  const AnsweredItems* answered;  // by pattern number
  int variableCount;              // L
  int idist;
  double variables;      // L
  double rootVariables;  // sqrt(L), for a pair without an item answered by both
  bool wide;             // L > 64: the second words are in use
};

inline PairwiseInput pairwiseInputOf(const PatternTable& patterns, int idist) {
  const int variableCount = patterns.variableCount();
  return {patterns.rows(),
          patterns.answeredRows(),
          variableCount,
          idist,
          static_cast<double>(variableCount),
          std::sqrt(static_cast<double>(variableCount)),
          variableCount > 64};
}

using PairwiseSumTask = MemberSum<double>;

struct PairwiseKernels {
  // For every task, the sum of pairwiseDissimilarity(i, j) over its members
  // j != i, i its anchor, in ascending j, starting from 0.
  void (*members)(const PairwiseInput& input, std::span<const PairwiseSumTask> tasks);
  // For every task, the sum of pairwiseDissimilarity(p, q) over the pairs
  // p < q of its members, for p and within it q ascending, starting from 0.
  void (*pairs)(const PairwiseInput& input, std::span<const PairwiseSumTask> tasks);
  // out[t] = pairwiseDissimilarity(i, member t) for every member, as the
  // two loops above compute their terms.
  void (*terms)(const PairwiseInput& input, int i, const ClusterRows& members, double* out);
};

const PairwiseKernels& pairwiseKernels();

}  // namespace korveld
