// The dissimilarity of a run with missing answers: each pair of patterns is
// compared over the items both answered, in double precision.
//
// For patterns i and j let n be the items answered in both, a the items
// coded 1 in both and x the items coded 1 in one and 0 in the other. The
// coefficients are IDIST 0 x / n, 1 x / (a + x), 2 x / (2a + x), 3 the square
// root of x L / n, 4 (and any other IDIST) x L / n; Tanimoto and Dice give 1
// when their divisor is 0. A pair with no item answered by both counts as
// complete disagreement: 1, 1, 1, sqrt(L), L. For two complete patterns
// (n = L) each is the coefficient of complete patterns, and as there the
// dissimilarity is the coefficient times both case counts.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "korveld/pattern_table.h"

namespace korveld {

// n, a and x of one pair.
struct AnsweredPairCounts {
  int answeredBoth = 0;  // n
  int onesBoth = 0;      // a
  int differ = 0;        // x
};

inline AnsweredPairCounts answeredPairCounts(const PatternTable& patterns, int i, int j) {
  const PackedPattern& p = patterns.row(i);
  const PackedPattern& q = patterns.row(j);
  const AnsweredItems& pa = patterns.answeredItems(i);
  const AnsweredItems& qa = patterns.answeredItems(j);
  AnsweredPairCounts counts;
  for (int w = 0; w < 2; ++w) {
    // A code word holds 1 only where its pattern answered 1.
    const std::uint64_t answeredBoth = pa.words[w] & qa.words[w];
    counts.answeredBoth += std::popcount(answeredBoth);
    counts.onesBoth += std::popcount(p.words[w] & q.words[w]);
    counts.differ += std::popcount((p.words[w] ^ q.words[w]) & answeredBoth);
  }
  return counts;
}

// The coefficient from the pair's counts, every operation in double in the
// order written: x / n, x / (a + x), x / (2a + x), (x L) / n and its root.
inline double pairwiseCoefficient(const AnsweredPairCounts& c, int variableCount, int idist) {
  const double differ = c.differ;
  const double variables = variableCount;
  switch (idist) {
    case 0: return c.answeredBoth > 0 ? differ / c.answeredBoth : 1.0;
    case 1: {
      const int divisor = c.onesBoth + c.differ;
      return divisor > 0 ? differ / divisor : 1.0;
    }
    case 2: {
      const int divisor = 2 * c.onesBoth + c.differ;
      return divisor > 0 ? differ / divisor : 1.0;
    }
    case 3: return std::sqrt(c.answeredBoth > 0 ? differ * variables / c.answeredBoth : variables);
    default: return c.answeredBoth > 0 ? differ * variables / c.answeredBoth : variables;
  }
}

// The coefficient times the product of both case counts, in double: the
// product first, so that the value is exactly symmetric.
inline double pairwiseTerm(double coefficient, double casesI, double casesJ) {
  return coefficient * (casesI * casesJ);
}

inline double pairwiseDissimilarity(const PatternTable& patterns, int idist, int i, int j) {
  const double coefficient =
      pairwiseCoefficient(answeredPairCounts(patterns, i, j), patterns.variableCount(), idist);
  return pairwiseTerm(coefficient, patterns.row(i).caseCountValue, patterns.row(j).caseCountValue);
}

}  // namespace korveld
