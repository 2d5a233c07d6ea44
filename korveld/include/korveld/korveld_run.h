// One whole korveld run in the current folder: connect the six units, read
// the parameters and the patterns (writing the echo and the listing as it
// goes), check the table limits, and run the clustering.
//
// Every failure, a run outside the table limits too, is thrown as
// recordio::RecordError; recordio::runWithErrorStop, around the run, closes
// the units and prints the error line.
#pragma once

#include <cstdio>

#include "recordio/unit_table.h"
#include "recordio/warnings.h"

namespace korveld {

// Where a run speaks to the user besides its files: the warnings about
// slips in its input, and the stream for the progress line (null when
// standard error is not a terminal).
struct RunConsole {
  recordio::WarningSink& warnings;
  std::FILE* progress = nullptr;
};

// threads as for runClustering. The warnings found before the clustering
// are printed to standard error when it starts; the rest stay in the sink.
void runKorveld(recordio::UnitTable& units, int threads, RunConsole& console);

}  // namespace korveld
