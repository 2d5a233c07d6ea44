// Two final partitions that differ only in the numbering of their clusters
// are one solution: relocation from another random start ends in the same
// groups of patterns under other cluster numbers. Numbering the clusters in
// the order of their lowest pattern gives every solution one form, so that
// such partitions compare equal byte for byte.
#pragma once

#include <cstdint>
#include <vector>

#include "korveld/partition.h"

namespace korveld {

struct FirstPatternNumbering {
  // The new number of the cluster of pattern i at index i - 1, i = 1..M:
  // the cluster of pattern 1 is 1, the next cluster met is 2, and so on.
  // Cluster numbers stay below 256 (kMaxClusters), so one byte each.
  std::vector<std::uint8_t> labels;
  // The new number of cluster k at index k, k = 1..NC; 0 for a cluster
  // without patterns (NC greater than M).
  std::vector<int> ofCluster;
};

// The numbering of patterns 1..patternCount of partition.
FirstPatternNumbering numberByFirstPattern(const Partition& partition, int patternCount);

}  // namespace korveld
