// One whole korveld run in the current directory: connect the units, read
// the parameters and the patterns (writing the echo and the listing as it
// goes), check the table limits, and run the clustering.
//
// Every failure is thrown as recordio::RecordError; the caller closes the
// units and prints the error line.
#pragma once

#include "recordio/recordio.h"

namespace korveld {

// Unit numbers of the run's files.
inline constexpr int kParameterUnit = 5;      // korveld.in
inline constexpr int kReportUnit = 6;         // korveld.out
inline constexpr int kPatternUnit = 7;        // patterns.txt
inline constexpr int kPatternNumberUnit = 8;  // patnums.txt
inline constexpr int kMembershipUnit = 9;     // clunum.txt
inline constexpr int kPatternCountUnit = 15;  // numpats.txt

// threads as for runClustering.
void runKorveld(recordio::UnitTable& units, int threads);

}  // namespace korveld
