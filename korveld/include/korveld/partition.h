// The assignment of the patterns to NC clusters, with the cluster case
// counts, diameters and the homogeneity criterion (the sum of the diameters).
//
// Tables are indexed from 1 like the pattern and cluster numbers; entry 0 is
// unused. A Partition is sized once for a run and overwritten by every
// repetition.
#pragma once

#include <cstdint>
#include <vector>

#include "korveld/run_parameters.h"

namespace korveld {

struct Partition {
  explicit Partition(int patternCount = 0)
      : cluster(static_cast<std::size_t>(patternCount > 0 ? patternCount : 0) + 1, 0),
        clusterCases(kMaxClusters + 1, 0),
        diameter(kMaxClusters + 1, 0.0f) {}

  std::int32_t clusterCount = 0;           // NC
  std::vector<std::int32_t> cluster;       // cluster(i), i = 1..M
  std::vector<std::int32_t> clusterCases;  // clusterCases(k), k = 1..NC
  std::vector<float> diameter;             // diameter(k), k = 1..NC
  float homogeneity = 0.0f;
};

}  // namespace korveld
