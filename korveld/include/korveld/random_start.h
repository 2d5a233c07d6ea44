// The random start partition of a repetition.
//
// Pattern M goes to cluster 1; the other patterns are picked by rejection
// from the uniform generator and dealt to the clusters 2, 3, ..., NC, 1, 2,
// ... in turn, so cluster sizes differ by at most one pattern.
#pragma once

#include <cstdint>

#include "korveld/partition.h"

namespace korveld {

// Overwrites partition.cluster(1..M) and sets partition.clusterCount = NC
// (NC >= 1); advances seed by every draw made. M below 1 deals nothing.
void randomStart(Partition& partition, int patternCount, int clusterCount, std::int32_t& seed);

}  // namespace korveld
