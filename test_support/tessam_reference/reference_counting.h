// The plain counting pass and the plain ranking, kept as the reference that
// the fast ones must match bit for bit: every first case is compared with
// every later case, and the ranking takes the largest remaining count M
// times.
#pragma once

#include <cstdint>
#include <vector>

#include "tessam/case_table.h"
#include "tessam/pattern_counting.h"

namespace tessam::reference {

CountingResult plainCountPatterns(CaseTable& cases, const CountingRules& rules,
                                  const KeptPatternSink& onKept = {});

// Takes the largest positive count left (the lowest slot among equal ones),
// clears its slot and returns it; 0 when no positive count is left.
std::int32_t takeLargestCount(std::vector<std::int32_t>& patternCount);

std::vector<std::int32_t> plainRankCounts(std::vector<std::int32_t> patternCount);

}  // namespace tessam::reference
