// The answers and weights as the caller hands them over, checked value by
// value, so that a bad one is named with its case and item before anything
// is counted.
#include <cmath>
#include <stdexcept>

#include "analysis/analysis.h"
#include "refusals.h"

namespace analysis {

namespace {

// Index errors throw std::out_of_range rather than AnalysisError: they carry no facts, since they
// point at the caller's call, not at an answer or weight. With a count of 0 every index fails and
// the message reads "outside 0..-1".
void checkIndex(int index, int count, const char* what) {
  if (index < 0 || index >= count) {
    throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " outside 0.." +
                            std::to_string(count - 1));
  }
}

}  // namespace

// The counts are stored before they are checked, but a negative one throws before the vectors are
// sized, so the products below only ever multiply counts of 0 or more.
AnswerTable::AnswerTable(int caseCount, int itemCount)
    : caseCount_(caseCount), itemCount_(itemCount) {
  if (caseCount < 0) {
    refuseSetting(ErrorKind::invalidSetting, "cases", std::to_string(caseCount), "0 or more");
  }
  if (itemCount < 0) {
    refuseSetting(ErrorKind::invalidSetting, "items", std::to_string(itemCount), "0 or more");
  }
  answers_.assign(static_cast<std::size_t>(caseCount) * static_cast<std::size_t>(itemCount),
                  static_cast<std::int8_t>(kMissingAnswer));
  weights_.assign(static_cast<std::size_t>(caseCount), 1.0f);
}

AnswerTable AnswerTable::fromValues(std::span<const double> values, int caseCount, int itemCount,
                                    ValueOrder order) {
  // Built first, so a negative count is refused as "cases" or "items" before the size of values is
  // compared: 3 cases of 4 items need exactly 12 values.
  AnswerTable table(caseCount, itemCount);
  const std::size_t expected =
      static_cast<std::size_t>(caseCount) * static_cast<std::size_t>(itemCount);
  if (values.size() != expected) {
    refuseSetting(ErrorKind::invalidSetting, "values", std::to_string(values.size()),
                  "cases x items = " + std::to_string(expected) + " values");
  }
  std::size_t at = 0;
  // With 3 cases of 4 items, values[5] is case 1, item 1 when read case by case (5 / 4, 5 % 4),
  // but item 1, case 2 when read item by item (5 / 3, 5 % 3). The first bad value throws, so only
  // the first in the chosen order is named.
  if (order == ValueOrder::caseByCase) {
    for (int c = 0; c < caseCount; ++c) {
      for (int j = 0; j < itemCount; ++j) table.setValue(c, j, values[at++]);
    }
  } else {
    for (int j = 0; j < itemCount; ++j) {
      for (int c = 0; c < caseCount; ++c) table.setValue(c, j, values[at++]);
    }
  }
  return table;
}

void AnswerTable::refuseValue(int caseIndex, int itemIndex, const std::string& value) const {
  // Names are optional; setItemNames allows only one per item, so itemIndex is within them, and
  // without names the message quotes none.
  const std::string name =
      itemNames_.empty() ? std::string() : itemNames_[static_cast<std::size_t>(itemIndex)];
  refuseAnswer(caseIndex, itemIndex, name, value);
}

void AnswerTable::setAnswer(int caseIndex, int itemIndex, int answer) {
  // The indices are checked before the answer, so a bad index throws out_of_range even when the
  // answer is bad too.
  checkIndex(caseIndex, caseCount_, "case");
  checkIndex(itemIndex, itemCount_, "item");
  if (answer != 1 && answer != 0 && answer != kMissingAnswer) {
    refuseValue(caseIndex, itemIndex, std::to_string(answer));
  }
  answers_[static_cast<std::size_t>(caseIndex) * static_cast<std::size_t>(itemCount_) +
           static_cast<std::size_t>(itemIndex)] = static_cast<std::int8_t>(answer);
}

void AnswerTable::setValue(int caseIndex, int itemIndex, double value) {
  // NaN becomes a missing answer, and 1.0 and 0.0 (also -0.0, which compares equal to 0.0) become
  // answers; anything else, such as 0.5 or infinity, is refused.
  if (std::isnan(value)) {
    setAnswer(caseIndex, itemIndex, kMissingAnswer);
  } else if (value == 1.0 || value == 0.0) {
    setAnswer(caseIndex, itemIndex, static_cast<int>(value));
  } else {
    // Checked here as well, because this branch reaches refuseValue without passing through
    // setAnswer's checks.
    checkIndex(caseIndex, caseCount_, "case");
    checkIndex(itemIndex, itemCount_, "item");
    refuseValue(caseIndex, itemIndex, valueText(value));
  }
}

void AnswerTable::setWeight(int caseIndex, double weight) {
  checkIndex(caseIndex, caseCount_, "case");
  // Rounded once, as tessam's F editing rounds the double of the decimal
  // text it read.
  const auto rounded = static_cast<float>(weight);
  // The test is on the binary32 value, so it is the rounded weight that must be finite; the facts
  // quote the double as it was passed.
  if (!std::isfinite(rounded)) refuseWeight(caseIndex, valueText(weight));
  weights_[static_cast<std::size_t>(caseIndex)] = rounded;
}

// The size is checked before any weight is set, but a weight refused partway leaves the weights
// before it already set.
void AnswerTable::setWeights(std::span<const double> weights) {
  if (weights.size() != static_cast<std::size_t>(caseCount_)) {
    refuseSetting(ErrorKind::invalidSetting, "weights", std::to_string(weights.size()),
                  "one weight per case, " + std::to_string(caseCount_));
  }
  for (int c = 0; c < caseCount_; ++c) setWeight(c, weights[static_cast<std::size_t>(c)]);
}

void AnswerTable::setItemNames(std::vector<std::string> names) {
  // An exact count is required, which lets refuseValue index the names by item without a check of
  // its own.
  if (names.size() != static_cast<std::size_t>(itemCount_)) {
    refuseSetting(ErrorKind::invalidSetting, "itemNames", std::to_string(names.size()),
                  "one name per item, " + std::to_string(itemCount_));
  }
  itemNames_ = std::move(names);
}

}  // namespace analysis
