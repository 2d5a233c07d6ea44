// The order of the items in the profiles picture: as in the file, or by how
// much they separate the clusters of a solution, measured as the spread of
// their percentages (the highest minus the lowest over the clusters), so
// that the few items that tell the clusters apart come first.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "params/clustering_report.h"

namespace ludrak {

enum class ItemOrder { File, Separation };

// The highest minus the lowest percentage of an item (from 0) over the
// clusters that printed one; empty when none did.
std::optional<int> percentageSpread(const ReportedSolution& solution, std::size_t item);

// The items (from 0) in the order asked: by separation the largest spread
// first, equal spreads and items without one (last) in file order.
std::vector<std::size_t> itemsInOrder(const ReportedSolution& solution, std::size_t items,
                                      ItemOrder order);

}  // namespace ludrak
