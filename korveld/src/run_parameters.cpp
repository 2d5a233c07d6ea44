// Cluster-count range and the table limits of a run.
#include "korveld/run_parameters.h"

#include <algorithm>
#include <cstdint>

#include "file_layouts/pattern_files.h"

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
  namespace parameter_file = file_layouts::korveld_in;
  // "korveld.in line 1: ", where the parameters a limit concerns are written.
  const std::string line1 = std::string(parameter_file::kFileName) + " line " +
                            std::to_string(parameter_file::kParameterLine) + ": ";
  if (p.NCS == 0) {
    return line1 + "NCS = 0; the step between cluster counts must not be 0";
  }
  const ClusterCountRange range = clusterCountRange(p);
  for (std::int32_t pass = 0; pass < range.passes; ++pass) {
    const std::int64_t nc =
        static_cast<std::int64_t>(p.NC1) + static_cast<std::int64_t>(pass) * p.NCS;
    if (nc < 1 || nc > kMaxClusters) {
      return line1 + "cluster count " + std::to_string(nc) + " of NC1 = " + std::to_string(p.NC1) +
             ", NC2 = " + std::to_string(p.NC2) + ", NCS = " + std::to_string(p.NCS) +
             " is outside 1.." + std::to_string(kMaxClusters);
    }
  }
  if (p.NMAX > kMaxRepetitions) {
    return line1 + "NMAX = " + std::to_string(p.NMAX) + " exceeds " +
           std::to_string(kMaxRepetitions) + " repetitions";
  }
  if (patternCount > kMaxPatterns) {
    return std::string(file_layouts::numpats_txt::kFileName) +
           ": M = " + std::to_string(patternCount) + " exceeds " + std::to_string(kMaxPatterns) +
           " patterns";
  }
  if (p.L > kMaxVariables) {
    return line1 + "L = " + std::to_string(p.L) + " exceeds " + std::to_string(kMaxVariables) +
           " variables";
  }
  return {};
}

}  // namespace korveld
