// The assignment of the patterns to NC clusters, with the cluster case
// counts, diameters and the homogeneity criterion (the sum of the diameters),
// in the report's single precision and as the relocation's running values.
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
        diameter(kMaxClusters + 1, 0.0f),
        runningDiameter(kMaxClusters + 1, 0.0) {}

  std::int32_t clusterCount = 0;           // NC
  std::vector<std::int32_t> cluster;       // cluster(i), i = 1..M
  std::vector<std::int32_t> clusterCases;  // clusterCases(k), k = 1..NC
  std::vector<float> diameter;             // diameter(k), k = 1..NC
  float homogeneity = 0.0f;

  // The running criterion: the values the relocation updated move by move,
  // in the precision it keeps them. Binary64 in a run with missing answers,
  // where diameter and homogeneity above are these values rounded once to
  // binary32; for complete patterns the binary32 values above. The report
  // prints these and the rules that choose the saved solution compare them. The exact criterion,
  // computed afresh, is ExactCriterion's (exact_criterion.h).
  std::vector<double> runningDiameter;  // k = 1..NC
  double runningHomogeneity = 0.0;
};

}  // namespace korveld
