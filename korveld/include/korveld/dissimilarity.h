// The case-weighted dissimilarity of two patterns under one of the five
// coefficients for binary vectors (IDIST 0 matching, 1 Tanimoto, 2 Dice,
// 3 binary Euclidean, 4 and any other value squared binary Euclidean).
//
// A coefficient depends only on L, IDIST and the pair's counts `both` and
// `differ`, so each run fills a CoefficientTable once with exactly the
// values the per-variable formula gives, and a dissimilarity is two
// popcounts, one table look-up and the product with both case counts.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "korveld/pattern_table.h"

namespace korveld {

// The coefficient of a pair from its counts, each formula evaluated in
// double and rounded once to single precision. both + differ <= L.
float coefficientOf(float both, float differ, int variableCount, int idist);

class CoefficientTable {
 public:
  CoefficientTable(int variableCount, int idist);

  // both, differ in 0..max(L, 0) with both + differ <= max(L, 0).
  float at(int both, int differ) const { return values_[both * stride() + differ]; }

  // Row layout used by the kernel: index both * stride() + differ.
  int stride() const { return stride_; }
  const float* data() const { return values_.data(); }

  // Squared Euclidean (IDIST 4 or outside 0..4): every coefficient is the
  // whole number differ, so every dissimilarity is a whole number.
  bool wholeNumbers() const { return wholeNumbers_; }
  int variableCount() const { return variableCount_; }
  int idist() const { return idist_; }

 private:
  int variableCount_;
  int idist_;
  int stride_;
  bool wholeNumbers_;
  std::vector<float> values_;
};

// Counts of one pair of packed patterns.
inline int bothCount(const PackedPattern& a, const PackedPattern& b) {
  return std::popcount(a.words[0] & b.words[0]) + std::popcount(a.words[1] & b.words[1]);
}

// caseCount(i) x coefficient x caseCount(j), multiplied in this order in
// double and rounded once; exactly symmetric.
inline float dissimilarity(const PackedPattern& a, const PackedPattern& b,
                           const CoefficientTable& coefficients) {
  const int both = bothCount(a, b);
  const int differ = a.codeSum + b.codeSum - 2 * both;
  return static_cast<float>(a.caseCountValue * static_cast<double>(coefficients.at(both, differ)) *
                            b.caseCountValue);
}

inline float dissimilarity(const PatternTable& patterns, const CoefficientTable& coefficients,
                           int i, int j) {
  return dissimilarity(patterns.row(i), patterns.row(j), coefficients);
}

}  // namespace korveld
