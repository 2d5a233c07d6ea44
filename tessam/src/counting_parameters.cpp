// The capacity check of the case table.
#include "tessam/counting_parameters.h"

#include <string>

#include "capacity.h"
#include "file_layouts/tessam_in.h"
#include "recordio/recordio.h"

namespace tessam {

void checkCaseCapacity(const CountingParameters& parameters) {
  namespace layout = file_layouts::tessam_in;
  if (parameters.caseCount > kCaseCapacity) {
    throw recordio::RecordError(recordio::errors::kRunOutsideLimits,
                                std::string(layout::kFileName) + " line " +
                                    std::to_string(layout::kCaseCount.line) + ": " +
                                    std::string(layout::kCaseCount.field.name) + " = " +
                                    std::to_string(parameters.caseCount) + " exceeds " +
                                    std::to_string(kCaseCapacity) + " cases");
  }
}

}  // namespace tessam
