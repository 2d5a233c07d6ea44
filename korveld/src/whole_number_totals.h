// Per-cluster totals that give the squared Euclidean link sums and pair sums
// as exact whole numbers, without a walk over the members.
//
// The term of two patterns is count(i) x count(j) x (codeSum(i) + codeSum(j)
// - 2 both(i, j)), a whole number. A cluster's link sum for pattern i is
// therefore count(i) x (codeSum(i) x C + S - 2 x the sum of T[v] over the
// variables v coded 1 in i), with C the cluster's cases, S the sum of
// count x codeSum over its patterns and T[v] its cases coded 1 on v; i's own
// term is 0, so i may stay in its own cluster's totals. A pair sum is
// C x S - the sum of T[v]^2.
//
// Every term is at least 0, so the running binary32 sum only grows: while
// the exact total is at most 2^24, every term and every partial sum is a
// whole number held exactly, and the ordered binary32 sum equals the total.
// Above that the rounding depends on the order, and the caller must add the
// terms in pattern order instead.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "korveld/pattern_table.h"

namespace korveld {

class WholeNumberTotals {
 public:
  // The largest total whose ordered binary32 sum is known to be exact.
  static constexpr std::int64_t kExactLimit = std::int64_t{1} << 24;

  WholeNumberTotals();

  // Totals of clusters 1..clusterCount from cluster(1..M).
  void assign(const PatternTable& patterns, const std::int32_t* cluster, int clusterCount);

  void move(const PackedPattern& row, int from, int to);

  // linkSum(k) for k = 1..NC where the total is exact; exact(k) tells which.
  // Returns false when some cluster needs the ordered sum.
  bool linkSums(const PackedPattern& row, float* linkSum, bool* exact) const;

  // caseDiffers[k] for k = 1..NC: the sum over the patterns j of cluster k
  // of count(j) x differ(row, j), the squared Euclidean distances of row to
  // every case of the cluster, row's own term 0. Below 2^52 (C < 2^45,
  // differ <= 128), so exact in binary64 too.
  void caseDiffers(const PackedPattern& row, std::int64_t* caseDiffers) const;

  // The pair sum of cluster k when it is exact, otherwise -1.
  std::int64_t exactPairSum(int k) const;
  // The pair sum of cluster k as a whole number, whatever its size; empty
  // only where it would leave the 64-bit range.
  std::optional<std::int64_t> pairSum(int k) const;

 private:
  void add(const PackedPattern& row, int k, std::int64_t sign);
  // scratch_[k] = the sum of T[v] of cluster k over the variables v coded 1
  // in row, for k = 1..NC.
  const std::int64_t* codeOnesOf(const PackedPattern& row) const;
  std::int64_t& codeTotal(int v, int k) {
    return codeTotals_[static_cast<std::size_t>(v) * stride_ + k];
  }
  std::int64_t codeTotal(int v, int k) const {
    return codeTotals_[static_cast<std::size_t>(v) * stride_ + k];
  }

  int clusterCount_ = 0;
  int variableCount_ = 0;
  std::size_t stride_ = 0;                // NC + 1
  std::vector<std::int64_t> cases_;       // C per cluster
  std::vector<std::int64_t> weighted_;    // S per cluster
  std::vector<std::int64_t> codeTotals_;  // T[v] of cluster k at v * stride_ + k
  mutable std::vector<std::int64_t> scratch_;
};

}  // namespace korveld
