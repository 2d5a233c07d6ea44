// One whole run of the counting program in the current folder: connect the
// six units, write the opening record, read parameters, data and labels,
// count, rank, and write the report and the pattern files.
//
// Every failure, the refusal of more cases than the case table holds too, is
// thrown as recordio::RecordError; recordio::runWithErrorStop, around the
// run, closes the units and prints the error line.
#pragma once

#include "recordio/unit_table.h"
#include "recordio/warnings.h"

namespace tessam {

// The slips the run notices in its input go to warnings; they change
// nothing the run writes.
void runCounting(recordio::UnitTable& units, recordio::WarningSink& warnings);

}  // namespace tessam
