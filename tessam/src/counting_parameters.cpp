// The capacity check of the case table.
#include "counting_parameters.h"

#include "capacity.h"

namespace tessam {

void checkCaseCapacity(const CountingParameters& parameters) {
  if (parameters.caseCount > kCaseCapacity) {
    throw CapacityExceeded("NCASES = " + std::to_string(parameters.caseCount) +
                           " on line 1 of tessam.in is more than the " +
                           std::to_string(kCaseCapacity) + " cases tessam can hold");
  }
}

}  // namespace tessam
