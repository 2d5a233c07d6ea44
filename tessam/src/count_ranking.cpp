// Ranks by one sort of the positive counts; the non-positive counts are
// never taken and so each leaves a 0 at the end.
#include "tessam/count_ranking.h"

#include <algorithm>
#include <functional>

namespace tessam {

std::vector<std::int32_t> rankCounts(std::span<const std::int32_t> patternCounts) {
  std::vector<std::int32_t> ranked;
  ranked.reserve(patternCounts.size());
  for (std::int32_t count : patternCounts) {
    if (count > 0) ranked.push_back(count);
  }
  std::ranges::sort(ranked, std::greater<>{});
  ranked.resize(patternCounts.size(), 0);
  return ranked;
}

}  // namespace tessam
