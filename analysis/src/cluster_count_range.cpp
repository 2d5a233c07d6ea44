// The cluster counts of NC1, NC2 and NCS, passed as korveld passes them.
#include <cstdint>

#include "analysis/analysis.h"
#include "korveld/run_parameters.h"
#include "refusals.h"

namespace analysis {

std::vector<int> clusterCountRange(int first, int last, int step) {
  if (step == 0) {
    refuseSetting(ErrorKind::invalidSetting, "step", "0", "a step other than 0");
  }
  // The passes as korveld counts them from NC1, NC2 and NCS.
  korveld::RunParameters parameters;
  parameters.NC1 = first;
  parameters.NC2 = last;
  parameters.NCS = step;
  const korveld::ClusterCountRange range = korveld::clusterCountRange(parameters);
  std::vector<int> counts;
  for (std::int32_t pass = 0; pass < range.passes; ++pass) {
    const std::int64_t count = static_cast<std::int64_t>(first) + std::int64_t{pass} * step;
    if (count < 1 || count > kMaxClusterCount) {
      refuseSetting(ErrorKind::invalidSetting, "clusterCounts", std::to_string(count),
                    "a cluster count is from 1 to " + std::to_string(kMaxClusterCount));
    }
    counts.push_back(static_cast<int>(count));
  }
  return counts;
}

}  // namespace analysis
