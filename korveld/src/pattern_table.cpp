// Filling the pattern table: bit packing and the code sum of each pattern.
#include "korveld/pattern_table.h"

#include <algorithm>

namespace korveld {

PatternTable::PatternTable(int variableCount, int capacity)
    : variableCount_(variableCount), rows_(1) {
  rows_.reserve(static_cast<std::size_t>(std::max(capacity, 0)) + 1);
}

void PatternTable::append(std::int32_t caseCount, std::span<const std::int32_t> codes) {
  PackedPattern row;
  row.caseCount = caseCount;
  row.caseCountValue = static_cast<double>(caseCount);
  const std::size_t used = std::min<std::size_t>(codes.size(), kPackedVariables);
  for (std::size_t j = 0; j < used; ++j) {
    if (codes[j] == 1) {
      row.words[j / 64] |= std::uint64_t{1} << (j % 64);
      ++row.codeSum;
    }
  }
  rows_.push_back(row);
  largestCaseCount_ = std::max(largestCaseCount_, caseCount);
}

void recodePattern(std::int32_t& caseCount, std::span<std::int32_t> codes) {
  if (caseCount < 1) caseCount = 1;
  for (std::int32_t& code : codes) {
    if (code != 1) code = 0;
  }
}

}  // namespace korveld
