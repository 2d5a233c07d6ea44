// The ranked list of pattern counts for the frequency table of the report.
//
// The list holds every positive count in descending order, each as often as
// patterns have it, followed by one 0 for every pattern whose count is 0 or
// less: the list that taking the largest remaining positive count M times
// (0 when none is left) would build.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessam {

std::vector<std::int32_t> rankCounts(std::span<const std::int32_t> patternCounts);

}  // namespace tessam
