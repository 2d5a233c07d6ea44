// Builds a CaseTable from rows of codes and weights written out in a test.
#pragma once

#include <cstdint>
#include <vector>

#include "tessam/case_table.h"

namespace tessam::testing {

inline CaseTable makeCases(const std::vector<std::vector<std::int32_t>>& rows,
                           const std::vector<float>& weights, int variableCount) {
  CaseTable cases(static_cast<int>(weights.size()), variableCount);
  for (int i = 0; i < cases.caseCount(); ++i) {
    for (int j = 0; j < cases.variableCount(); ++j) {
      cases.codes(i)[static_cast<std::size_t>(j)] =
          rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
    cases.weight(i) = weights[static_cast<std::size_t>(i)];
  }
  return cases;
}

}  // namespace tessam::testing
