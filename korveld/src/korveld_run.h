// One whole korveld run in the current folder: connect the six units, read
// the parameters and the patterns (writing the echo and the listing as it
// goes), check the table limits, and run the clustering.
//
// Every failure, a run outside the table limits too, is thrown as
// recordio::RecordError; recordio::runWithErrorStop, around the run, closes
// the units and prints the error line.
#pragma once

#include "recordio/unit_table.h"

namespace korveld {

// threads as for runClustering.
void runKorveld(recordio::UnitTable& units, int threads);

}  // namespace korveld
