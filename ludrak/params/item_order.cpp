// Ordering the items of a solution by the spread of their percentages.
#include "params/item_order.h"

#include <algorithm>
#include <numeric>

namespace ludrak {

std::optional<int> percentageSpread(const ReportedSolution& solution, std::size_t item) {
  std::optional<int> lowest;
  std::optional<int> highest;
  for (const ReportedCluster& cluster : solution.clusters) {
    if (item >= cluster.percentages.size() || !cluster.percentages[item]) continue;
    const int value = *cluster.percentages[item];
    lowest = std::min(lowest.value_or(value), value);
    highest = std::max(highest.value_or(value), value);
  }
  if (!lowest) return std::nullopt;
  return *highest - *lowest;
}

std::vector<std::size_t> itemsInOrder(const ReportedSolution& solution, std::size_t items,
                                      ItemOrder order) {
  std::vector<std::size_t> ordered(items);
  std::iota(ordered.begin(), ordered.end(), std::size_t{0});
  if (order == ItemOrder::File) return ordered;
  std::vector<int> spread(items);
  for (std::size_t j = 0; j < items; ++j) spread[j] = percentageSpread(solution, j).value_or(-1);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [&](std::size_t a, std::size_t b) { return spread[a] > spread[b]; });
  return ordered;
}

}  // namespace ludrak
