// The CSV tables beside the report on disk: which of them the folder holds
// when the run starts (korveld writes a table only where it exists, as
// every file of a run, so that the folders of earlier analyses stay as they
// were), and their writing at the end of a run.
//
// A table is replaced whole (written beside it, flushed, renamed). Nothing
// about the tables changes what the run reads, writes or prints: a table
// that cannot be written is named in a warning on standard error and left
// as it was, and the run ends as it would without it.
#pragma once

#include <cstdint>

#include "korveld/pattern_table.h"
#include "korveld/result_collector.h"
#include "recordio/unit_table.h"
#include "recordio/warnings.h"

namespace korveld {

struct ResultTableFiles {
  bool memberships = false;
  bool solutions = false;
  bool profiles = false;
  bool silhouettes = false;
  bool clusterCounts = false;

  bool any() const { return memberships || solutions || profiles || silhouettes || clusterCounts; }
};

// The tables that exist in the current folder.
ResultTableFiles existingResultTables();

// Writes the existing tables from the results; memberships.csv and
// silhouettes.csv take the pattern numbers of the first caseCount (MAPN)
// cases from the unit of patnums.txt, read from its start. The silhouettes
// are computed under the coefficient IDIST on up to `threads` threads.
void writeResultTables(const ResultTableFiles& files, const RunResults& results,
                       const PatternTable& patterns, int idist, int threads,
                       recordio::UnitTable& units, int patternNumbersUnit, std::int32_t caseCount,
                       recordio::WarningSink& warnings);

}  // namespace korveld
