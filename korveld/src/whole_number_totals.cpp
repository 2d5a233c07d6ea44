// Keeping the per-cluster totals and reading exact sums off them.
#include "whole_number_totals.h"

#include <algorithm>
#include <bit>

#include "korveld/run_parameters.h"

namespace korveld {

namespace {

// Calls visit(v) for every variable v (0-based) coded 1 in row.
template <class Visit>
void forEachCodeOne(const PackedPattern& row, Visit visit) {
  for (int w = 0; w < 2; ++w) {
    for (std::uint64_t bits = row.words[w]; bits != 0; bits &= bits - 1) {
      visit(w * 64 + std::countr_zero(bits));
    }
  }
}

}  // namespace

WholeNumberTotals::WholeNumberTotals()
    : cases_(kMaxClusters + 1),
      weighted_(kMaxClusters + 1),
      codeTotals_(static_cast<std::size_t>(PatternTable::kPackedVariables) * (kMaxClusters + 1)),
      scratch_(kMaxClusters + 1) {}

void WholeNumberTotals::assign(const PatternTable& patterns, const std::int32_t* cluster,
                               int clusterCount) {
  clusterCount_ = clusterCount;
  variableCount_ = std::clamp(patterns.variableCount(), 0, PatternTable::kPackedVariables);
  stride_ = static_cast<std::size_t>(clusterCount) + 1;
  std::fill(cases_.begin(), cases_.begin() + clusterCount + 1, 0);
  std::fill(weighted_.begin(), weighted_.begin() + clusterCount + 1, 0);
  std::fill(codeTotals_.begin(), codeTotals_.begin() + variableCount_ * stride_, 0);
  for (int i = 1; i <= patterns.patternCount(); ++i) add(patterns.row(i), cluster[i], 1);
}

void WholeNumberTotals::add(const PackedPattern& row, int k, std::int64_t sign) {
  const std::int64_t cases = sign * row.caseCount;
  cases_[k] += cases;
  weighted_[k] += cases * row.codeSum;
  forEachCodeOne(row, [&](int v) { codeTotal(v, k) += cases; });
}

void WholeNumberTotals::move(const PackedPattern& row, int from, int to) {
  add(row, from, -1);
  add(row, to, 1);
}

const std::int64_t* WholeNumberTotals::codeOnesOf(const PackedPattern& row) const {
  std::int64_t* codeOnes = scratch_.data();
  std::fill(codeOnes, codeOnes + stride_, 0);
  forEachCodeOne(row, [&](int v) {
    const std::int64_t* totals = &codeTotals_[static_cast<std::size_t>(v) * stride_];
    for (int k = 1; k <= clusterCount_; ++k) codeOnes[k] += totals[k];
  });
  return codeOnes;
}

bool WholeNumberTotals::linkSums(const PackedPattern& row, float* linkSum, bool* exact) const {
  // Bounds: C < 2^45 (10000 patterns of fewer than 2^31 cases), codeSum and
  // the variables <= 128, so every inner quantity stays below 2^53; only the
  // last product by count(i) can leave the 64-bit range.
  const std::int64_t* codeOnes = codeOnesOf(row);
  bool allExact = true;
  for (int k = 1; k <= clusterCount_; ++k) {
    const std::int64_t inner = row.codeSum * cases_[k] + weighted_[k] - 2 * codeOnes[k];
    std::int64_t total;
    exact[k] =
        !__builtin_mul_overflow(inner, std::int64_t{row.caseCount}, &total) && total <= kExactLimit;
    if (exact[k]) {
      linkSum[k] = static_cast<float>(total);
    } else {
      allExact = false;
    }
  }
  return allExact;
}

void WholeNumberTotals::caseDiffers(const PackedPattern& row, std::int64_t* caseDiffers) const {
  const std::int64_t* codeOnes = codeOnesOf(row);
  for (int k = 1; k <= clusterCount_; ++k) {
    caseDiffers[k] = row.codeSum * cases_[k] + weighted_[k] - 2 * codeOnes[k];
  }
}

std::int64_t WholeNumberTotals::exactPairSum(int k) const {
  const std::optional<std::int64_t> total = pairSum(k);
  return total && *total <= kExactLimit ? *total : -1;
}

std::optional<std::int64_t> WholeNumberTotals::pairSum(int k) const {
  std::int64_t total;
  if (__builtin_mul_overflow(cases_[k], weighted_[k], &total)) return std::nullopt;
  // Each T[v] <= C and the T[v] add up to S, so the squares add up to at
  // most C x S: no overflow below.
  for (int v = 0; v < variableCount_; ++v) {
    const std::int64_t t = codeTotal(v, k);
    total -= t * t;
  }
  return total;
}

}  // namespace korveld
