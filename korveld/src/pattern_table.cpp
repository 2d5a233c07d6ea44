// Filling the pattern table: bit packing, the code sum of each pattern and
// the tally of the patterns with missing answers.
#include "korveld/pattern_table.h"

#include <algorithm>

namespace korveld {

PatternTable::PatternTable(int variableCount, int capacity)
    : variableCount_(variableCount), rows_(1), answered_(1) {
  rows_.reserve(static_cast<std::size_t>(std::max(capacity, 0)) + 1);
  answered_.reserve(rows_.capacity());
}

void PatternTable::append(std::int32_t caseCount, std::span<const std::int32_t> codes) {
  PackedPattern row;
  row.caseCount = caseCount;
  row.caseCountValue = static_cast<double>(caseCount);
  AnsweredItems answered;
  bool missing = false;
  const std::size_t used = std::min<std::size_t>(codes.size(), kPackedVariables);
  for (std::size_t j = 0; j < used; ++j) {
    const std::uint64_t bit = std::uint64_t{1} << (j % 64);
    if (codes[j] == kMissingCode) {
      missing = true;
      continue;
    }
    answered.words[j / 64] |= bit;
    if (codes[j] == 1) {
      row.words[j / 64] |= bit;
      ++row.codeSum;
    }
  }
  if (missing) {
    ++missingPatterns_;
    missingCases_ += caseCount;
  }
  rows_.push_back(row);
  answered_.push_back(answered);
  largestCaseCount_ = std::max(largestCaseCount_, caseCount);
}

void recodePattern(std::int32_t& caseCount, std::span<std::int32_t> codes) {
  if (caseCount < 1) caseCount = 1;
  for (std::int32_t& code : codes) {
    if (code != 1 && code != kMissingCode) code = 0;
  }
}

}  // namespace korveld
