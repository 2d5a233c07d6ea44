// The capacity check of the case table.
#include "tessam/counting_parameters.h"

#include <string>

#include "capacity.h"
#include "recordio/recordio.h"

namespace tessam {

void checkCaseCapacity(const CountingParameters& parameters) {
  if (parameters.caseCount > kCaseCapacity) {
    throw recordio::RecordError(
        recordio::errors::kRunOutsideLimits,
        "tessam.in line 1: NCASES = " + std::to_string(parameters.caseCount) + " exceeds " +
            std::to_string(kCaseCapacity) + " cases");
  }
}

}  // namespace tessam
