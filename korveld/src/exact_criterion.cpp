// The exact criterion: whole-number totals where they give it exactly,
// exactCriterionOverPairs otherwise.
#include "korveld/exact_criterion.h"

#include "korveld/dissimilarity.h"
#include "korveld/relocation.h"
#include "whole_number_totals.h"
#include "wrapping_arithmetic.h"

namespace korveld {

namespace {

// Every whole number up to 2^53 is a binary64 value, and so is every sum of
// such numbers that stays below it.
constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;

}  // namespace

ExactCriterion::ExactCriterion(const PatternTable& patterns, int idist)
    : patterns_(patterns),
      idist_(idist),
      wholeNumbers_(exactFromWholeNumberTotals(patterns, idist)) {
  if (wholeNumbers_) totals_ = std::make_unique<WholeNumberTotals>();
}

ExactCriterion::~ExactCriterion() = default;

std::vector<double> ExactCriterion::diameters(const Partition& partition) {
  std::vector<double> diameter;
  if (wholeNumbers_ && wholeNumberDiameters(partition, diameter)) return diameter;
  return exactCriterionOverPairs(patterns_, partition, idist_).diameter;
}

bool ExactCriterion::wholeNumberDiameters(const Partition& partition,
                                          std::vector<double>& diameter) {
  const int nc = partition.clusterCount;
  totals_->assign(patterns_, partition.cluster.data(), nc);
  std::vector<std::int32_t> cases(static_cast<std::size_t>(nc) + 1, 0);
  std::vector<int> members(static_cast<std::size_t>(nc) + 1, 0);
  for (int i = 1; i <= patterns_.patternCount(); ++i) {
    const auto k = static_cast<std::size_t>(partition.cluster[i]);
    cases[k] = wrappingAdd(cases[k], patterns_.caseCount(i));
    ++members[k];
  }
  diameter.assign(static_cast<std::size_t>(nc) + 1, 0.0);
  for (int k = 1; k <= nc; ++k) {
    if (members[k] < 2) continue;
    const std::optional<std::int64_t> pairSum = totals_->pairSum(k);
    if (!pairSum || *pairSum > kExactInDouble) return false;
    diameter[k] = static_cast<double>(*pairSum) / static_cast<double>(cases[k]);
  }
  return true;
}

bool exactFromWholeNumberTotals(const PatternTable& patterns, int idist) {
  return !patterns.hasMissingAnswers() &&
         CoefficientTable(patterns.variableCount(), idist).wholeNumbers();
}

double homogeneityOf(const std::vector<double>& diameter) {
  double homogeneity = 0.0;
  for (std::size_t k = 1; k < diameter.size(); ++k) homogeneity += diameter[k];
  return homogeneity;
}

}  // namespace korveld
