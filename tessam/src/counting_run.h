// One whole run of the counting program in the current folder: connect the
// six units, write the opening record, read parameters, data and labels,
// count, rank, and write the report and the pattern files.
#pragma once

#include "recordio/recordio.h"

namespace tessam {

// Throws recordio::RecordError on any failure of the record layer and for
// more cases than the case table holds; the caller closes the units and
// prints the error line.
void runCounting(recordio::UnitTable& units);

}  // namespace tessam
