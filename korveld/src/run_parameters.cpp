// Cluster-count range and the table limits of a run.
#include "korveld/run_parameters.h"

#include <algorithm>
#include <cstdint>

namespace korveld {

ClusterCountRange clusterCountRange(const RunParameters& p) {
  ClusterCountRange range;
  range.first = p.NC1;
  range.step = p.NCS;
  // Computed in 64 bits: the fields are two digits wide, but the API takes
  // any 32-bit values and must not overflow.
  const std::int64_t passes =
      (static_cast<std::int64_t>(p.NC2) - p.NC1 + p.NCS) / static_cast<std::int64_t>(p.NCS);
  range.passes =
      passes > 0 ? static_cast<std::int32_t>(std::min<std::int64_t>(passes, INT32_MAX)) : 0;
  return range;
}

std::string runLimitViolation(const RunParameters& p, std::int32_t patternCount) {
  if (p.NCS == 0) {
    return "korveld.in line 1: NCS = 0; the step between cluster counts must not be 0";
  }
  const ClusterCountRange range = clusterCountRange(p);
  for (std::int32_t pass = 0; pass < range.passes; ++pass) {
    const std::int64_t nc =
        static_cast<std::int64_t>(p.NC1) + static_cast<std::int64_t>(pass) * p.NCS;
    if (nc < 1 || nc > kMaxClusters) {
      return "korveld.in line 1: cluster count " + std::to_string(nc) +
             " of NC1 = " + std::to_string(p.NC1) + ", NC2 = " + std::to_string(p.NC2) +
             ", NCS = " + std::to_string(p.NCS) + " is outside 1.." + std::to_string(kMaxClusters);
    }
  }
  if (p.NMAX > kMaxRepetitions) {
    return "korveld.in line 1: NMAX = " + std::to_string(p.NMAX) + " exceeds " +
           std::to_string(kMaxRepetitions) + " repetitions";
  }
  if (patternCount > kMaxPatterns) {
    return "numpats.txt: M = " + std::to_string(patternCount) + " exceeds " +
           std::to_string(kMaxPatterns) + " patterns";
  }
  if (p.L > kMaxVariables) {
    return "korveld.in line 1: L = " + std::to_string(p.L) + " exceeds " +
           std::to_string(kMaxVariables) + " variables";
  }
  return {};
}

}  // namespace korveld
